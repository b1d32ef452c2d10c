#pragma once
// Late-bound calls the way a C++ host makes them: objects created from a ProgID, arguments in
// declaration order packed reversed into DISPPARAMS, and what IDispatch::Invoke answered (status,
// result, EXCEPINFO) as plain values. Failures of the helpers themselves raise std::runtime_error,
// which fails the calling test with its message.

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "com/ComPtr.h"
#include "com/Windows.h"

namespace client {

using com::ComPtr;

// The IDispatch of a new object of `progId` (in process).
ComPtr<IDispatch> CreateByProgId(const wchar_t* progId);

// The control, created from its ProgID.
ComPtr<IDispatch> NewControl();

// The interface `iid` of `object`; raises when it has none.
template <class T>
ComPtr<T> Query(IUnknown* object, REFIID iid);

// VT_EMPTY and VT_NULL arguments (what JScript passes for `undefined` and `null`).
struct Empty {};
struct Null {};
// A VT_UNKNOWN argument.
struct Unknown {
  IUnknown* object;
};

using Argument = std::variant<std::wstring, IDispatch*, LONG, Empty, Null, Unknown>;

// The arguments of one call, given in declaration order; owns the VARIANTs it packs.
class Arguments {
 public:
  Arguments(std::initializer_list<Argument> values = {});
  Arguments(Arguments&& other) noexcept : reversed_(std::move(other.reversed_)) {}
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  ~Arguments();

  // Positional only, last argument first. Valid while this object lives.
  DISPPARAMS Params() noexcept;

 private:
  std::vector<VARIANT> reversed_;
};

// What one Invoke answered.
struct Outcome {
  HRESULT status = E_FAIL;
  VARTYPE type = VT_EMPTY;   // of the result variant
  std::wstring text;         // a VT_BSTR result
  LONG integer = 0;          // a VT_I4 result
  ComPtr<IDispatch> object;  // a VT_DISPATCH result
  SCODE scode = S_OK;        // EXCEPINFO, filled for DISP_E_EXCEPTION
  std::wstring source, description;
};

Outcome Invoke(IDispatch& target, DISPID id, Arguments args = {}, WORD flags = DISPATCH_METHOD);

// The DISPID GetIDsOfNames gives `name`; raises when the object does not know it.
DISPID IdOfName(IDispatch& target, const wchar_t* name);

// A method called by name, the way a script reaches it.
Outcome Call(IDispatch& target, const wchar_t* name, Arguments args = {});

// Raises with `what` and the status when `hr` is a failure.
void Require(HRESULT hr, const char* what);

template <class T>
ComPtr<T> Query(IUnknown* object, REFIID iid) {
  ComPtr<T> result;
  Require(object->QueryInterface(iid, reinterpret_cast<void**>(result.Receive())), "QueryInterface");
  return result;
}

}  // namespace client
