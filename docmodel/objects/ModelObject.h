#pragma once
// The one dispatch entry of every docmodel object: member table lookup, fault injection, the
// journal, argument-count checks, unwrapping of by-reference arguments and their conversion to
// the types the member declares, then the member's handler. Objects are cheap handles over a
// DocumentStore.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "automation/AutomationError.h"
#include "automation/Dispatch.h"
#include "automation/Variant.h"
#include "docmodel/objects/Host.h"
#include "docmodel/text/Properties.h"

namespace docmodel {

enum MemberKinds : unsigned { kGet = 1, kPut = 2, kMethod = 4 };

// The type an argument is converted to before the handler sees it (as VariantChangeType would);
// an omitted or empty argument stays empty. Any: the handler reads the argument's own type.
enum class Arg { Any, Int, Float, Real, Bool, Text, Object };

// One member of an object type, as scripts and the journal see it. Properties are read with kind
// Get (Method is accepted too, as automation servers do); `params` are the arguments besides a
// put's value, of which the first `required` must be given.
struct Member {
  std::u16string_view name;  // empty: no Word name; the journal shows "#0x.."
  automation::DispId id;
  unsigned kinds;
  Arg value = Arg::Any;  // a put's value
  std::vector<Arg> params = {};
  int required = 0;
};

using Args = std::span<automation::Variant>;  // dereferenced and converted; a put's value last

class ModelObject : public automation::Dispatch {
 public:
  automation::Variant Invoke(automation::DispId id, automation::InvokeKind kind,
                             std::span<const automation::Variant> args) final;
  std::u16string TypeName() const final { return std::u16string(type_); }
  automation::DispId IdOfName(std::u16string_view name) const final;

  // The object type's member table, in declaration order.
  virtual std::size_t MemberCount() const = 0;
  virtual const Member& MemberAt(std::size_t index) const = 0;

  const std::shared_ptr<Host>& SharedHost() const { return host_; }

 protected:
  ModelObject(std::shared_ptr<Host> host, std::u16string_view type) : host_(std::move(host)), type_(type) {}

  // The member with this DISPID and its index in the table, or null.
  virtual const Member* Find(automation::DispId id, std::size_t& index) const = 0;
  // Runs member `index` (checked and converted): its getter or method, or its put with the value last.
  virtual automation::Variant Call(std::size_t index, automation::InvokeKind kind, Args& args) = 0;
  Host& host() const { return *host_; }
  [[noreturn]] void Refuse(std::int32_t code, const std::string& what) const;

 private:
  // Applies the fault plan, checks the member, the kind and the number of arguments, then runs it.
  automation::Variant CheckedCall(const Member* member, std::size_t index, std::u16string_view memberName, automation::DispId id,
                                  automation::InvokeKind kind, std::span<const automation::Variant> args);
  // Reads member `index` and hands `args` to the default member of the object it answers.
  automation::Variant ToDefaultMember(std::size_t index, std::span<const automation::Variant> args);
  // Converts the arguments (one at least) to the member's types and runs it.
  automation::Variant CallConverted(const Member& member, std::size_t index, automation::InvokeKind kind,
                                    std::span<const automation::Variant> args);

  std::shared_ptr<Host> host_;
  std::u16string_view type_;
};

// A member with its handlers: `call` answers a get or a method, `put` takes a put's value.
template <class Self>
struct MemberOf {
  Member member;
  std::function<automation::Variant(Self&, Args&)> call;
  std::function<void(Self&, const automation::Variant&)> put = {};
};

// An object type whose members, DISPIDs, argument types and handlers are one table.
template <class Object>
class TableObject : public ModelObject {
 public:
  using Self = Object;
  using Table = std::span<const MemberOf<Self>>;
  using Getter = std::function<automation::Variant(Self&)>;
  using Putter = std::function<void(Self&, const automation::Variant&)>;
  using Handler = std::function<automation::Variant(Self&, Args&)>;

  std::size_t MemberCount() const final { return members_.size(); }
  const Member& MemberAt(std::size_t index) const final { return members_[index].member; }

 protected:
  TableObject(std::shared_ptr<Host> host, std::u16string_view type, Table members)
      : ModelObject(std::move(host), type), members_(members) {}

  // A read-only property.
  static MemberOf<Self> Get(std::u16string_view name, automation::DispId id, Getter get) {
    return {{name, id, kGet}, [get = std::move(get)](Self& self, Args&) { return get(self); }};
  }
  // A property that is read and written; its value is converted to `value` first.
  static MemberOf<Self> Property(std::u16string_view name, automation::DispId id, Arg value, Getter get, Putter put) {
    return {{name, id, kGet | kPut, value}, [get = std::move(get)](Self& self, Args&) { return get(self); }, std::move(put)};
  }
  // A method of arguments `params`, the first `required` of them needed.
  static MemberOf<Self> Method(std::u16string_view name, automation::DispId id, std::vector<Arg> params, int required,
                               Handler call) {
    return {{name, id, kMethod, Arg::Any, std::move(params), required}, std::move(call)};
  }
  static MemberOf<Self> Method(std::u16string_view name, automation::DispId id, Handler call) {
    return Method(name, id, {}, 0, std::move(call));
  }

 private:
  const Member* Find(automation::DispId id, std::size_t& index) const final {
    for (index = 0; index < members_.size(); ++index)
      if (members_[index].member.id == id) return &members_[index].member;
    return nullptr;
  }

  automation::Variant Call(std::size_t index, automation::InvokeKind kind, Args& args) final {
    Self& self = static_cast<Self&>(*this);
    const MemberOf<Self>& member = members_[index];
    if (kind != automation::InvokeKind::Put) return member.call(self, args);
    member.put(self, args.back());
    return {};
  }

  Table members_;
};

// The argument type of a field's value.
template <class Record> Arg ArgOf(const Field<Record>& field) {
  return std::visit(
      [](auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<Record&>().*member)>;
        if constexpr (std::is_same_v<T, float>) return Arg::Float;
        else if constexpr (std::is_same_v<T, int>) return Arg::Int;
        else return Arg::Text;
      },
      field.member);
}

// Properties of a value record (Font, ParagraphFormat, PageSetup) from its field table: each reads
// through `read` and writes through `write` (given the field's index), its value converted to the
// field's type. WPS-only fields are left out unless `withWpsOnly`.
template <class Self, class Record, class Read, class Write>
std::vector<MemberOf<Self>> FieldMembers(std::span<const Field<Record>> fields, bool withWpsOnly, Read read, Write write) {
  std::vector<MemberOf<Self>> members;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field<Record>& field = fields[i];
    if (field.wpsOnly && !withWpsOnly) continue;
    members.push_back({{field.name, field.id, kGet | kPut, ArgOf(field)},
                       [read, &field](Self& self, Args&) { return read(self, field); },
                       [write, i](Self& self, const automation::Variant& value) { write(self, static_cast<int>(i), value); }});
  }
  return members;
}

// Argument helpers: the n-th argument or `fallback` when absent or empty.
int IntArg(const Args& args, std::size_t n, int fallback);
std::u16string TextArg(const Args& args, std::size_t n, std::u16string fallback = {});
bool HasArg(const Args& args, std::size_t n);
// A value converted to Arg::Text, read in place: its text, or "" when it was empty.
inline std::u16string_view TextOf(const automation::Variant& value) {
  const std::u16string* text = value.TextIf();
  return text ? std::u16string_view(*text) : std::u16string_view();
}

// An object as a member's result.
inline automation::Variant ObjectResult(automation::DispatchRef object) { return automation::Variant::Object(std::move(object)); }

// Wraps a new object of type T as a variant.
template <class T, class... A> automation::Variant NewObject(A&&... a) {
  return automation::Variant::Object(automation::MakeDispatch<T>(std::forward<A>(a)...));
}

}  // namespace docmodel
