#include "tests/wine/client/Automation.h"

#include <cstdio>
#include <stdexcept>

#include "com/ScopedVariant.h"
#include "tests/wine/client/Identities.h"

namespace client {
namespace {

VARIANT Packed(const Argument& value) {
  VARIANT packed;
  VariantInit(&packed);
  if (const auto* text = std::get_if<std::wstring>(&value)) {
    V_VT(&packed) = VT_BSTR;
    V_BSTR(&packed) = SysAllocStringLen(text->data(), static_cast<UINT>(text->size()));
    if (V_BSTR(&packed) == nullptr) throw std::bad_alloc();
  } else if (const auto* object = std::get_if<IDispatch*>(&value)) {
    V_VT(&packed) = VT_DISPATCH;
    V_DISPATCH(&packed) = *object;
    if (*object) (*object)->AddRef();
  } else if (const auto* integer = std::get_if<LONG>(&value)) {
    V_VT(&packed) = VT_I4;
    V_I4(&packed) = *integer;
  } else if (std::holds_alternative<Null>(value)) {
    V_VT(&packed) = VT_NULL;
  } else if (const auto* unknown = std::get_if<Unknown>(&value)) {
    V_VT(&packed) = VT_UNKNOWN;
    V_UNKNOWN(&packed) = unknown->object;
    if (unknown->object) unknown->object->AddRef();
  }
  return packed;
}

std::wstring TextOf(BSTR text) { return text ? std::wstring(text, SysStringLen(text)) : std::wstring(); }

}  // namespace

void Require(HRESULT hr, const char* what) {
  if (SUCCEEDED(hr)) return;
  char message[160];
  std::snprintf(message, sizeof message, "%s failed: 0x%08lX", what, static_cast<unsigned long>(hr));
  throw std::runtime_error(message);
}

ComPtr<IDispatch> CreateByProgId(const wchar_t* progId) {
  CLSID clsid;
  Require(CLSIDFromProgID(progId, &clsid), "CLSIDFromProgID");
  ComPtr<IDispatch> object;
  Require(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                           reinterpret_cast<void**>(object.Receive())),
          "CoCreateInstance");
  return object;
}

ComPtr<IDispatch> NewControl() { return CreateByProgId(kControlProgId); }

Arguments::Arguments(std::initializer_list<Argument> values) {
  reversed_.reserve(values.size());
  for (auto value = values.end(); value != values.begin();) reversed_.push_back(Packed(*--value));
}

Arguments::~Arguments() {
  for (VARIANT& value : reversed_) VariantClear(&value);
}

DISPPARAMS Arguments::Params() noexcept {
  return DISPPARAMS{reversed_.empty() ? nullptr : reversed_.data(), nullptr, static_cast<UINT>(reversed_.size()), 0};
}

Outcome Invoke(IDispatch& target, DISPID id, Arguments args, WORD flags) {
  DISPPARAMS params = args.Params();
  com::ScopedVariant result;
  EXCEPINFO error{};
  UINT argumentError = 0;
  Outcome outcome;
  outcome.status = target.Invoke(id, IID_NULL, 0, flags, &params, result.Get(), &error, &argumentError);
  const VARIANT& value = result.Value();
  outcome.type = V_VT(&value);
  if (outcome.type == VT_BSTR) outcome.text = TextOf(V_BSTR(&value));
  if (outcome.type == VT_I4) outcome.integer = V_I4(&value);
  if (outcome.type == VT_DISPATCH) outcome.object = ComPtr<IDispatch>::Share(V_DISPATCH(&value));
  outcome.scode = error.scode;
  outcome.source = TextOf(error.bstrSource);
  outcome.description = TextOf(error.bstrDescription);
  SysFreeString(error.bstrSource);
  SysFreeString(error.bstrDescription);
  SysFreeString(error.bstrHelpFile);
  return outcome;
}

DISPID IdOfName(IDispatch& target, const wchar_t* name) {
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  Require(target.GetIDsOfNames(IID_NULL, names, 1, 0, &id), "GetIDsOfNames");
  return id;
}

Outcome Call(IDispatch& target, const wchar_t* name, Arguments args) {
  return Invoke(target, IdOfName(target, name), std::move(args), DISPATCH_METHOD | DISPATCH_PROPERTYGET);
}

}  // namespace client
