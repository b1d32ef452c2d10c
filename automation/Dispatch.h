#pragma once
// The portable counterpart of IDispatch: a reference-counted object called by DISPID.

#include <cstdint>
#include <span>
#include <string>

namespace automation {

class Variant;

using DispId = std::int32_t;

// How a member is invoked: a method call, a property read or a property write.
enum class InvokeKind { Method, Get, Put };

// Text of a kind for messages and journals: "method", "get", "put".
const char* InvokeKindName(InvokeKind kind);

// An automation object. Reference counted (created with count 1 by MakeDispatch, destroyed when the
// count reaches 0); called only through invoke. Refusals raise AutomationError.
class Dispatch {
 public:
  Dispatch();
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  virtual ~Dispatch();

  void AddRef() noexcept { ++references_; }
  // NOTE: the last Release destroys the object; never touch it afterwards.
  void Release() noexcept;
  long ReferenceCount() const noexcept { return references_; }

  // Calls member `id`. `args` are in declaration order; a put's value is the last argument.
  // A by-reference argument may be written through by the callee.
  virtual Variant Invoke(DispId id, InvokeKind kind, std::span<const Variant> args) = 0;

  // The object's type name for error messages ("Range", "Document", ...).
  virtual std::u16string TypeName() const { return u"Object"; }

  // Looks a member up by name (case-insensitive) for script callers; -1 when unknown.
  virtual DispId IdOfName(std::u16string_view name) const;

  // The kind member `id` is declared with (Method or Get). It decides the form of a call that may
  // be either (a script's call whose result it uses): Method unless the object declares a property.
  virtual InvokeKind KindOf(DispId id) const;

  // Number of Dispatch objects alive in the process: lets tests see leaked references.
  static long LiveObjects() noexcept;

 private:
  long references_ = 1;
};

}  // namespace automation
