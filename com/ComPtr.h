#pragma once
// A counted reference to a COM interface: copying adds a reference, destruction releases it.

#include <utility>

#include "com/Windows.h"

namespace com {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller owns (as QueryInterface and creation functions return it).
  static ComPtr Adopt(T* raw) noexcept { return ComPtr(raw); }
  // Adds a reference of its own to a borrowed pointer.
  static ComPtr Share(T* raw) noexcept {
    if (raw) raw->AddRef();
    return ComPtr(raw);
  }

  ComPtr(const ComPtr& other) noexcept : raw_(other.raw_) {
    if (raw_) raw_->AddRef();
  }
  ComPtr(ComPtr&& other) noexcept : raw_(std::exchange(other.raw_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(raw_, other.raw_);
    return *this;
  }
  ~ComPtr() { Reset(); }

  void Reset() noexcept {
    if (T* old = std::exchange(raw_, nullptr)) old->Release();
  }
  T* Get() const noexcept { return raw_; }
  T* operator->() const noexcept { return raw_; }
  explicit operator bool() const noexcept { return raw_ != nullptr; }
  // NOTE: releases what is held; the callee writes a new reference through the pointer.
  T** Receive() noexcept {
    Reset();
    return &raw_;
  }
  // Hands the reference to the caller, who must release it.
  T* Detach() noexcept { return std::exchange(raw_, nullptr); }

  // The interface U of the same object, or empty when it has none.
  template <class U>
  ComPtr<U> TryQuery(REFIID iid) const {
    ComPtr<U> result;
    if (raw_) raw_->QueryInterface(iid, reinterpret_cast<void**>(result.Receive()));
    return result;
  }

 private:
  explicit ComPtr(T* raw) noexcept : raw_(raw) {}
  T* raw_ = nullptr;
};

}  // namespace com
