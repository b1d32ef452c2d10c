#include "docmodel/objects/ModelObject.h"

#include <array>
#include <cstdio>
#include <vector>

#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

std::string IdText(automation::DispId id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(id));
  return text;
}

// The member's Word name, or "#0x.." for members without one (written into `unnamed`).
std::u16string_view MemberName(const Member* member, automation::DispId id, std::u16string& unnamed) {
  if (member && !member->name.empty()) return member->name;
  unnamed = unicode::FromUtf8("#" + IdText(id));
  return unnamed;
}

// The journal keeps argument values but no objects: a kept Range would stay alive and keep moving
// with every edit.
Variant Recorded(const Variant& value) {
  if (value.IsReference()) return Variant::ByRef(Recorded(*value.Target()));
  if (value.Type() == automation::VariantType::Object) return Variant::Object({});
  return value;
}

// `value` converted to `type`; an empty value stays empty (the handler's default applies), and
// one of that type already is shared as it is (a text is not copied).
Variant Converted(const Variant& value, Arg type) {
  if (value.IsEmpty()) return value;
  switch (type) {
    case Arg::Any: return value;
    case Arg::Int: return Variant::I4(value.ToInt32());
    case Arg::Float: return Variant::Float(value.ToFloat());
    case Arg::Real: return Variant::Double(value.ToDouble());
    case Arg::Bool: return Variant::Bool(value.ToBool());
    case Arg::Text: return value.Type() == automation::VariantType::Text ? value : Variant::Text(value.ToText());
    case Arg::Object: return Variant::Object(value.ToObject());
  }
  return value;
}

// The arguments dereferenced and converted to the member's parameter types into `values` (as
// many), a put's value last.
void ConvertArgs(const Member& member, InvokeKind kind, std::span<const Variant> args, Args values) {
  const std::size_t count = args.size() - (kind == InvokeKind::Put ? 1 : 0);
  for (std::size_t i = 0; i < count; ++i)
    values[i] = Converted(args[i].Dereferenced(), i < member.params.size() ? member.params[i] : Arg::Any);
  if (kind == InvokeKind::Put) values.back() = Converted(args.back().Dereferenced(), member.value);
}

bool Allows(const Member& member, InvokeKind kind) {
  const unsigned wanted = kind == InvokeKind::Put ? kPut : kind == InvokeKind::Get ? kGet : kMethod;
  return (member.kinds & wanted) || (wanted == kMethod && (member.kinds & kGet)) || (wanted == kGet && (member.kinds & kMethod));
}

}  // namespace

automation::DispId ModelObject::IdOfName(std::u16string_view name) const {
  for (std::size_t i = 0; i < MemberCount(); ++i) {
    const Member& member = MemberAt(i);
    if (!member.name.empty() && unicode::EqualsIgnoringAsciiCase(member.name, name)) return member.id;
  }
  return -1;
}

void ModelObject::Refuse(std::int32_t code, const std::string& what) const {
  throw automation::AutomationError(code, u"docmodel", unicode::FromUtf8("docmodel: " + what));
}

Variant ModelObject::Invoke(automation::DispId id, InvokeKind kind, std::span<const Variant> args) {
  // Keep this object alive for the call even if the call drops the caller's last reference.
  const automation::DispatchRef self = automation::DispatchRef::Share(this);
  std::size_t index = 0;
  const Member* member = Find(id, index);
  std::u16string unnamed;
  const std::u16string_view memberName = MemberName(member, id, unnamed);
  if (!host_->journal.Recording()) return CheckedCall(member, index, memberName, id, kind, args);

  // The arguments are recorded as they came, before the call may write through a reference.
  CallRecord record;
  record.object = std::u16string(type_);
  record.member = std::u16string(memberName);
  record.id = id;
  record.kind = kind;
  for (const auto& a : args) {
    record.argumentTypes.push_back(a.TypeName());
    record.arguments.push_back(Recorded(a));
  }
  try {
    Variant result = CheckedCall(member, index, memberName, id, kind, args);
    host_->journal.Record(std::move(record));
    return result;
  } catch (...) {
    record.failed = true;
    host_->journal.Record(std::move(record));
    throw;
  }
}

Variant ModelObject::CheckedCall(const Member* member, std::size_t index, std::u16string_view memberName, automation::DispId id,
                                 InvokeKind kind, std::span<const Variant> args) {
  auto where = [&] { return unicode::ToUtf8(type_) + "." + unicode::ToUtf8(memberName); };
  if (host_->faults.ShouldFail(type_, memberName))
    throw automation::AutomationError(
        FaultPlan::kInjectedCode, u"docmodel",
        unicode::FromUtf8("docmodel: injected failure of " + where() + " (call " + std::to_string(host_->faults.CallsSeen()) + ")"));
  if (host_->deadline.Passed())
    throw automation::AutomationError(CallDeadline::kPassedCode, u"docmodel",
                                      unicode::FromUtf8("docmodel: the run passed its time limit (" + where() + " refused)"));
  if (!member) Refuse(automation::status::kMemberNotFound, unicode::ToUtf8(type_) + " has no member with DISPID " + IdText(id));
  if (!Allows(*member, kind))
    Refuse(automation::status::kMemberNotFound,
           where() + " (DISPID " + IdText(id) + ") cannot be called as " + automation::InvokeKindName(kind));
  const int count = static_cast<int>(args.size()) - (kind == InvokeKind::Put ? 1 : 0);
  const int most = static_cast<int>(member->params.size());
  if (count > 0 && most == 0 && kind != InvokeKind::Put && (member->kinds & kGet)) return ToDefaultMember(index, args);
  if (count < member->required || count > most)
    Refuse(automation::status::kBadParamCount,
           where() + " takes " + std::to_string(member->required) + " to " + std::to_string(most) + " arguments, got " + std::to_string(count));
  try {
    if (args.empty()) {
      Args none;
      return Call(index, kind, none);
    }
    return CallConverted(*member, index, kind, args);
  } catch (const automation::AutomationError& error) {
    // An argument of the wrong type: say which member it was given to.
    if (error.Code() != automation::status::kTypeMismatch || error.Source() != u"Variant") throw;
    Refuse(automation::status::kTypeMismatch, where() + ": " + error.what());
  }
}

// A property of no arguments read with arguments (`Sections(1)`, `Styles(-1)` in a script): the
// arguments go to the default member (DISPID 0) of the object it answers, as Word's objects take
// them. A property that answers no object refuses them as before.
Variant ModelObject::ToDefaultMember(std::size_t index, std::span<const Variant> args) {
  Args none;
  const Variant value = Call(index, InvokeKind::Get, none);
  if (value.Type() != automation::VariantType::Object || value.ToObject().Empty())
    Refuse(automation::status::kBadParamCount, unicode::ToUtf8(type_) + "." + unicode::ToUtf8(MemberAt(index).name) +
                                                   " takes 0 to 0 arguments, got " + std::to_string(args.size()));
  return value.ToObject()->Invoke(automation::DispId{0}, InvokeKind::Method, args);
}

Variant ModelObject::CallConverted(const Member& member, std::size_t index, InvokeKind kind, std::span<const Variant> args) {
  // Calls take few arguments: most are converted into place here, without a heap block.
  constexpr std::size_t kInPlace = 2;
  std::array<Variant, kInPlace> inPlace;
  std::vector<Variant> onHeap(args.size() > kInPlace ? args.size() : 0);
  Args values = onHeap.empty() ? Args(inPlace.data(), args.size()) : Args(onHeap);
  ConvertArgs(member, kind, args, values);
  return Call(index, kind, values);
}

bool HasArg(const Args& args, std::size_t n) { return n < args.size() && !args[n].IsEmpty(); }

int IntArg(const Args& args, std::size_t n, int fallback) { return HasArg(args, n) ? args[n].ToInt32() : fallback; }

std::u16string TextArg(const Args& args, std::size_t n, std::u16string fallback) {
  return HasArg(args, n) ? args[n].ToText() : std::move(fallback);
}

}  // namespace docmodel
