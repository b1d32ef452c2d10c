#pragma once
// The counted reference to one object of the word processor, with typed call helpers.
// A call on an empty object does nothing: a typed read leaves its result as it was.

#include <string>
#include <vector>

#include "automation/DispatchRef.h"
#include "automation/Variant.h"

namespace automation {

class AutomationObject;

// Converts a call's result to the type the caller expects; raises AutomationError on failure.
template <class T> T ConvertResult(const Variant& value);
template <> inline Variant ConvertResult<Variant>(const Variant& value) { return value; }
template <> inline std::int32_t ConvertResult<std::int32_t>(const Variant& value) { return value.ToInt32(); }
template <> inline float ConvertResult<float>(const Variant& value) { return value.ToFloat(); }
template <> inline double ConvertResult<double>(const Variant& value) { return value.ToDouble(); }
template <> inline bool ConvertResult<bool>(const Variant& value) { return value.ToBool(); }
template <> inline std::u16string ConvertResult<std::u16string>(const Variant& value) { return value.ToText(); }
template <> AutomationObject ConvertResult<AutomationObject>(const Variant& value);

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

  // The raw call; an empty object returns an empty variant without calling anything.
  Variant Invoke(DispId id, InvokeKind kind, std::vector<Variant> args = {}) const;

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
  template <class T> void Call(DispId id, std::vector<Variant> args, T& result) const {
    if (!Empty()) result = ConvertResult<T>(Invoke(id, InvokeKind::Method, std::move(args)));
  }
  template <class T> T Call(DispId id, std::vector<Variant> args) const {
    T result{};
    Call(id, std::move(args), result);
    return result;
  }
  // Method call whose result is not used.
  void Call(DispId id, std::vector<Variant> args = {}) const { Invoke(id, InvokeKind::Method, std::move(args)); }

  // Property write.
  void Put(DispId id, Variant value) const;

 private:
  DispatchRef object_;
};

template <> inline AutomationObject ConvertResult<AutomationObject>(const Variant& value) {
  return AutomationObject(value.ToObject());
}

}  // namespace automation
