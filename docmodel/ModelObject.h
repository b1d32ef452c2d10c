#pragma once
// The one dispatch entry of every docmodel object: member table lookup, fault injection, the
// journal, argument-count checks and unwrapping of by-reference arguments, then the object's own
// Call. Objects are cheap handles over a DocumentStore.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "automation/AutomationError.h"
#include "automation/Dispatch.h"
#include "automation/Variant.h"
#include "docmodel/Host.h"
#include "docmodel/Properties.h"

namespace docmodel {

enum MemberKinds : unsigned { kGet = 1, kPut = 2, kMethod = 4 };

// One member of an object type. Properties are read with kind Get (Method is accepted too, as
// automation servers do); `minArgs`/`maxArgs` count the arguments besides a put's value.
struct Member {
  std::u16string_view name;  // empty: no Word name; the journal shows "#0x.."
  automation::DispId id;
  unsigned kinds;
  int minArgs = 0;
  int maxArgs = 0;
};

using Args = std::vector<automation::Variant>;  // dereferenced; a put's value last

class ModelObject : public automation::Dispatch {
 public:
  ModelObject(std::shared_ptr<Host> host, std::u16string_view type, std::span<const Member> members)
      : host_(std::move(host)), type_(type), members_(members) {}

  automation::Variant Invoke(automation::DispId id, automation::InvokeKind kind,
                             std::span<const automation::Variant> args) final;
  std::u16string TypeName() const final { return std::u16string(type_); }
  automation::DispId IdOfName(std::u16string_view name) const final;

  const std::shared_ptr<Host>& SharedHost() const { return host_; }

 protected:
  virtual automation::Variant Call(const Member& member, automation::InvokeKind kind, Args& args) = 0;
  Host& host() const { return *host_; }
  [[noreturn]] void Refuse(std::int32_t code, const std::string& what) const;

 private:
  const Member* Find(automation::DispId id) const;

  std::shared_ptr<Host> host_;
  std::u16string_view type_;
  std::span<const Member> members_;
};

// Member tables of value objects built from a property table, plus extra members.
template <class Record>
std::vector<Member> MembersOf(std::span<const Field<Record>> fields, bool withWpsOnly, std::vector<Member> extra);

// Argument helpers: the n-th argument or `fallback` when absent or empty.
int IntArg(const Args& args, std::size_t n, int fallback);
std::u16string TextArg(const Args& args, std::size_t n, std::u16string fallback = {});
bool HasArg(const Args& args, std::size_t n);

// Wraps a new object of type T as a variant.
template <class T, class... A> automation::Variant NewObject(A&&... a) {
  return automation::Variant::Object(automation::MakeDispatch<T>(std::forward<A>(a)...));
}

template <class Record>
std::vector<Member> MembersOf(std::span<const Field<Record>> fields, bool withWpsOnly, std::vector<Member> extra) {
  std::vector<Member> members;
  for (const auto& f : fields)
    if (withWpsOnly || !f.wpsOnly) members.push_back({f.name, f.id, kGet | kPut});
  members.insert(members.end(), extra.begin(), extra.end());
  return members;
}
}  // namespace docmodel
