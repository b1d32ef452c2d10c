#include "control/DispatchTable.h"

#include <algorithm>
#include <array>

#include "automation/AutomationError.h"
#include "automation/DispatchRefusal.h"
#include "control/CQuorinFormatCtrl.h"
#include "control/ControlDispIds.h"
#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"

namespace control {

namespace {

using automation::DispatchRefusal;
using automation::InvokeKind;
using automation::Variant;
namespace status = automation::status;

constexpr std::array<ParameterInfo, 2> kExecWordStyleParameters = {{
    {u"document", ParameterType::Document},
    {u"seginfo", ParameterType::Bstr},
}};
constexpr std::array<ParameterInfo, 3> kSetWordStyleParamsParameters = {{
    {u"styleinfo", ParameterType::Bstr},
    {u"pageinfo", ParameterType::Bstr},
    {u"otherinfo", ParameterType::Bstr},
}};
constexpr std::array<ParameterInfo, 5> kSetWordStyleParameters = {{
    {u"document", ParameterType::Document},
    {u"seginfo", ParameterType::Lpwstr},
    {u"styleinfo", ParameterType::Lpwstr},
    {u"pageinfo", ParameterType::Lpwstr},
    {u"otherinfo", ParameterType::Lpwstr},
}};

constexpr InvokeKind kMethod = InvokeKind::Method;

const std::array<MethodInfo, 7> kMethods = {{
    {method::kGetCtrlGuid, u"GetCtrlGuid", kMethod, {}, ResultType::Text, ResultType::Text,
     [](CQuorinFormatCtrl& c, const MethodArguments&) { return Variant::Text(c.GetCtrlGuid()); }},
    {method::kGetVersion, u"GetVersion", kMethod, {}, ResultType::Text, ResultType::Text,
     [](CQuorinFormatCtrl& c, const MethodArguments&) { return Variant::Text(c.GetVersion()); }},
    {method::kExecWordStyle, u"ExecWordStyle", kMethod, kExecWordStyleParameters, ResultType::Int32, ResultType::Int32,
     [](CQuorinFormatCtrl& c, const MethodArguments& a) {
       return Variant::I4(c.ExecWordStyle(a.document, a.texts[0]));
     }},
    {method::kSetWordStyleParams, u"SetWordStyleParams", kMethod, kSetWordStyleParamsParameters, ResultType::Int32,
     ResultType::Int32,
     [](CQuorinFormatCtrl& c, const MethodArguments& a) {
       return Variant::I4(c.SetWordStyleParams(*a.texts[0], *a.texts[1], *a.texts[2]));
     }},
    {method::kGetGuid, u"GetGuid", kMethod, {}, ResultType::Text, ResultType::Text,
     [](CQuorinFormatCtrl& c, const MethodArguments&) { return Variant::Text(c.GetGuid()); }},
    {method::kSetWordStyle, u"SetWordStyle", kMethod, kSetWordStyleParameters, ResultType::None, ResultType::Int32,
     [](CQuorinFormatCtrl& c, const MethodArguments& a) {
       c.SetWordStyle(a.document, a.texts[0], *a.texts[1], *a.texts[2], *a.texts[3]);
       return Variant();
     }},
    {method::kGetDocAppVersion, u"GetDocAppVersion", kMethod, {}, ResultType::Text, ResultType::Text,
     [](CQuorinFormatCtrl& c, const MethodArguments&) { return Variant::Text(c.GetDocAppVersion()); }},
}};

std::u16string Describe(const MethodInfo& method, const ParameterInfo& parameter) {
  return std::u16string(method.name) + u": parameter '" + std::u16string(parameter.name) + u"'";
}

}  // namespace

std::span<const MethodInfo> DispatchMethods() { return kMethods; }

const MethodInfo* FindMethod(automation::DispId id) {
  const auto found = std::find_if(kMethods.begin(), kMethods.end(), [&](const MethodInfo& m) { return m.id == id; });
  return found == kMethods.end() ? nullptr : &*found;
}

const MethodInfo* FindMethodByName(std::u16string_view name) {
  const auto found = std::find_if(kMethods.begin(), kMethods.end(),
                                  [&](const MethodInfo& m) { return unicode::EqualsIgnoringAsciiCase(m.name, name); });
  return found == kMethods.end() ? nullptr : &*found;
}

bool IsDocumentParameter(automation::DispId id, std::size_t position) {
  const MethodInfo* method = FindMethod(id);
  return method != nullptr && position < method->parameters.size() &&
         method->parameters[position].type == ParameterType::Document;
}

MethodArguments CheckArguments(const MethodInfo& method, std::span<const Variant> args) {
  if (args.size() != method.parameters.size()) {
    throw DispatchRefusal(status::kBadParamCount,
                          std::u16string(method.name) + u" takes " +
                              unicode::FromUtf8(std::to_string(method.parameters.size())) + u" arguments, got " +
                              unicode::FromUtf8(std::to_string(args.size())));
  }
  MethodArguments checked;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const ParameterInfo& parameter = method.parameters[i];
    const Variant& value = args[i].Dereferenced();
    if (parameter.type == ParameterType::Document) {
      if (value.Type() == automation::VariantType::Object) checked.document = automation::AutomationObject(value.ToObject());
      continue;
    }
    try {
      auto text = value.SharedText();
      checked.texts.push_back(text ? std::move(text) : std::make_shared<const std::u16string>(value.ToText()));
    } catch (const automation::AutomationError&) {
      throw DispatchRefusal(status::kTypeMismatch,
                            Describe(method, parameter) + u" must be text, not " + unicode::FromUtf8(value.TypeName()),
                            static_cast<int>(i));
    }
  }
  return checked;
}

}  // namespace control
