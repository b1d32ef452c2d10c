#pragma once
// A counted reference to a Dispatch object: copying adds a reference, destruction releases it.

#include <utility>

#include "automation/Dispatch.h"

namespace automation {

class DispatchRef {
 public:
  DispatchRef() = default;
  // Takes over a reference the caller already owns (as MakeDispatch returns it).
  static DispatchRef Adopt(Dispatch* object) noexcept { return DispatchRef(object); }
  // Adds a reference of its own to a borrowed pointer.
  static DispatchRef Share(Dispatch* object) noexcept {
    if (object) object->AddRef();
    return DispatchRef(object);
  }

  DispatchRef(const DispatchRef& other) noexcept : object_(other.object_) {
    if (object_) object_->AddRef();
  }
  DispatchRef(DispatchRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  DispatchRef& operator=(DispatchRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~DispatchRef() { Reset(); }

  void Reset() noexcept {
    if (auto* old = std::exchange(object_, nullptr)) old->Release();
  }
  Dispatch* Get() const noexcept { return object_; }
  Dispatch* operator->() const noexcept { return object_; }
  bool Empty() const noexcept { return object_ == nullptr; }
  // Hands the reference to the caller, who must release it.
  Dispatch* Detach() noexcept { return std::exchange(object_, nullptr); }

  friend bool operator==(const DispatchRef& a, const DispatchRef& b) { return a.object_ == b.object_; }

 private:
  explicit DispatchRef(Dispatch* object) noexcept : object_(object) {}
  Dispatch* object_ = nullptr;
};

// Creates a Dispatch implementation and returns the only reference to it.
template <class T, class... Args>
DispatchRef MakeDispatch(Args&&... args) {
  return DispatchRef::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace automation
