#include "docmodel/ModelObject.h"

#include <cstdio>

#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

// The member's Word name, or "#0x.." for members without one (written into `unnamed`).
std::u16string_view MemberName(const Member* member, automation::DispId id, std::u16string& unnamed) {
  if (member && !member->name.empty()) return member->name;
  char text[24];
  std::snprintf(text, sizeof text, "#0x%X", static_cast<unsigned>(id));
  unnamed = unicode::FromUtf8(text);
  return unnamed;
}

// The journal keeps argument values but no objects: a kept Range would stay alive and keep moving
// with every edit.
automation::Variant Recorded(const automation::Variant& value) {
  if (value.IsReference()) return automation::Variant::ByRef(Recorded(*value.Target()));
  if (value.Type() == automation::VariantType::Object) return automation::Variant::Object({});
  return value;
}

}  // namespace

const Member* ModelObject::Find(automation::DispId id) const {
  for (const auto& m : members_)
    if (m.id == id) return &m;
  return nullptr;
}

automation::DispId ModelObject::IdOfName(std::u16string_view name) const {
  for (const auto& m : members_) {
    if (!m.name.empty() && unicode::EqualsIgnoringAsciiCase(m.name, name)) return m.id;
  }
  return -1;
}

void ModelObject::Refuse(std::int32_t code, const std::string& what) const {
  throw automation::AutomationError(code, u"docmodel", unicode::FromUtf8("docmodel: " + what));
}

automation::Variant ModelObject::Invoke(automation::DispId id, automation::InvokeKind kind,
                                        std::span<const automation::Variant> args) {
  // Keep this object alive for the call even if the call drops the caller's last reference.
  const automation::DispatchRef self = automation::DispatchRef::Share(this);
  const Member* member = Find(id);
  std::u16string unnamed;
  const std::u16string_view memberName = MemberName(member, id, unnamed);

  CallRecord record;
  const bool recording = host_->journal.Recording();
  if (recording) {
    record.object = std::u16string(type_);
    record.member = std::u16string(memberName);
    record.id = id;
    record.kind = kind;
    for (const auto& a : args) {
      record.argumentTypes.push_back(a.TypeName());
      record.arguments.push_back(Recorded(a));
    }
  }
  auto finish = [&](bool failed) {
    if (!recording) return;
    record.failed = failed;
    host_->journal.Record(std::move(record));
  };

  try {
    auto where = [&] { return unicode::ToUtf8(type_) + "." + unicode::ToUtf8(memberName); };
    auto idText = [id] {
      char text[16];
      std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(id));
      return std::string(text);
    };
    if (host_->faults.ShouldFail(type_, memberName))
      throw automation::AutomationError(
          FaultPlan::kInjectedCode, u"docmodel",
          unicode::FromUtf8("docmodel: injected failure of " + where() + " (call " + std::to_string(host_->faults.CallsSeen()) + ")"));
    if (!member) Refuse(automation::status::kMemberNotFound, unicode::ToUtf8(type_) + " has no member with DISPID " + idText());
    const unsigned wanted = kind == automation::InvokeKind::Put ? kPut : kind == automation::InvokeKind::Get ? kGet : kMethod;
    const bool allowed = (member->kinds & wanted) || (wanted == kMethod && (member->kinds & kGet)) ||
                         (wanted == kGet && (member->kinds & kMethod));
    if (!allowed)
      Refuse(automation::status::kMemberNotFound,
 where() + " (DISPID " + idText() + ") cannot be called as " + automation::InvokeKindName(kind));
    const int count = static_cast<int>(args.size()) - (kind == automation::InvokeKind::Put ? 1 : 0);
    if (count < member->minArgs || count > member->maxArgs)
      Refuse(automation::status::kBadParamCount, where() + " takes " + std::to_string(member->minArgs) + " to " +
                                                     std::to_string(member->maxArgs) + " arguments, got " + std::to_string(count));
    Args values;
    values.reserve(args.size());
    for (const auto& a : args) values.push_back(a.Dereferenced());
    automation::Variant result;
    try {
      result = Call(*member, kind, values);
    } catch (const automation::AutomationError& error) {
      // An argument of the wrong type: say which member it was given to.
      if (error.Code() != automation::status::kTypeMismatch || error.Source() != u"Variant") throw;
      Refuse(automation::status::kTypeMismatch, where() + ": " + error.what());
    }
    finish(false);
    return result;
  } catch (...) {
    finish(true);
    throw;
  }
}

bool HasArg(const Args& args, std::size_t n) { return n < args.size() && !args[n].IsEmpty(); }

int IntArg(const Args& args, std::size_t n, int fallback) { return HasArg(args, n) ? args[n].ToInt32() : fallback; }

std::u16string TextArg(const Args& args, std::size_t n, std::u16string fallback) {
  return HasArg(args, n) ? args[n].ToText() : std::move(fallback);
}

}  // namespace docmodel
