#pragma once
// The arguments of a call we make on a COM server, in DISPPARAMS order (reversed), owning every
// VARIANT they hold. A reference argument becomes VT_BYREF|VT_VARIANT pointing at a VARIANT of its
// own (shared by arguments that share one referenced variant); WriteBack copies what the callee
// left there into the referenced automation::Variant.

#include <memory>
#include <span>
#include <vector>

#include "automation/Variant.h"
#include "com/Windows.h"

namespace com {

class OutgoingArguments {
 public:
  // `args` in declaration order (a put's value last).
  explicit OutgoingArguments(std::span<const automation::Variant> args);
  OutgoingArguments(const OutgoingArguments&) = delete;
  OutgoingArguments& operator=(const OutgoingArguments&) = delete;
  ~OutgoingArguments();

  VARIANT* Data() { return values_.empty() ? nullptr : values_.data(); }
  UINT Count() const { return static_cast<UINT>(values_.size()); }
  void WriteBack();

 private:
  void Fill(std::span<const automation::Variant> args);
  void Clear() noexcept;
  std::vector<VARIANT> values_;  // reversed
  struct Referenced {
    std::shared_ptr<automation::Variant> target;
    std::unique_ptr<VARIANT> storage;
  };
  std::vector<Referenced> referenced_;
};

}  // namespace com
