#pragma once
// The counted reference to one object of the word processor, with typed call helpers.
// A call on an empty object does nothing: a typed read leaves its result as it was.

#include <initializer_list>
#include <span>
#include <string>

#include "automation/DispatchRef.h"
#include "automation/Variant.h"

namespace automation {

class AutomationObject;

// Converts a call's result to the type the caller expects; raises AutomationError on failure.
// The result is taken by value: a text the call made for the caller alone is moved out, not copied.
template <class T> T ConvertResult(Variant value);
template <> inline Variant ConvertResult<Variant>(Variant value) { return value; }
template <> inline std::int32_t ConvertResult<std::int32_t>(Variant value) { return value.ToInt32(); }
template <> inline float ConvertResult<float>(Variant value) { return value.ToFloat(); }
template <> inline double ConvertResult<double>(Variant value) { return value.ToDouble(); }
template <> inline bool ConvertResult<bool>(Variant value) { return value.ToBool(); }
template <> inline std::u16string ConvertResult<std::u16string>(Variant value) { return std::move(value).ToText(); }
template <> AutomationObject ConvertResult<AutomationObject>(Variant value);

class AutomationObject {
 public:
  AutomationObject() = default;
  explicit AutomationObject(DispatchRef object) : object_(std::move(object)) {}

  bool Empty() const noexcept { return object_.Empty(); }
  const DispatchRef& Ref() const noexcept { return object_; }
  Dispatch* Get() const noexcept { return object_.Get(); }
  void Reset() noexcept { object_.Reset(); }

  // This object as an argument (VT_DISPATCH).
  Variant AsArgument() const { return Variant::Object(object_); }

  // The raw call; an empty object returns an empty variant without calling anything. The
  // arguments are only read (a by-reference one may be written through), so a braced list of
  // them stays on the caller's stack.
  Variant Invoke(DispId id, InvokeKind kind, std::span<const Variant> args = {}) const;
  Variant Invoke(DispId id, InvokeKind kind, std::initializer_list<Variant> args) const {
    return Invoke(id, kind, std::span<const Variant>(args.begin(), args.size()));
  }

  // Property read converted to T.
  template <class T> void Get(DispId id, T& result) const {
    if (!Empty()) result = ConvertResult<T>(Invoke(id, InvokeKind::Get));
  }
  template <class T> T Get(DispId id) const {
    T result{};
    Get(id, result);
    return result;
  }

  // Method call whose result is converted to T.
  template <class T> void Call(DispId id, std::span<const Variant> args, T& result) const {
    if (!Empty()) result = ConvertResult<T>(Invoke(id, InvokeKind::Method, args));
  }
  template <class T> T Call(DispId id, std::span<const Variant> args) const {
    T result{};
    Call(id, args, result);
    return result;
  }
  template <class T> T Call(DispId id, std::initializer_list<Variant> args) const {
    return Call<T>(id, std::span<const Variant>(args.begin(), args.size()));
  }
  // Method call whose result is not used.
  void Call(DispId id, std::span<const Variant> args = {}) const { Invoke(id, InvokeKind::Method, args); }
  void Call(DispId id, std::initializer_list<Variant> args) const { Invoke(id, InvokeKind::Method, args); }

  // Property write.
  void Put(DispId id, Variant value) const { Invoke(id, InvokeKind::Put, std::span<const Variant>(&value, 1)); }

 private:
  DispatchRef object_;
};

template <> inline AutomationObject ConvertResult<AutomationObject>(Variant value) {
  return AutomationObject(std::move(value).ToObject());
}

}  // namespace automation
