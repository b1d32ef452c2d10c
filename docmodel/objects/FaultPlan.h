#pragma once
// Fault injection: make the N-th call fail, or every call of one member.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "automation/Dispatch.h"

namespace docmodel {

class FaultPlan {
 public:
  // Code of an injected failure; its description reads
  // "docmodel: injected failure of Object.Member (call N)".
  static constexpr std::int32_t kInjectedCode = static_cast<std::int32_t>(0x800A1F40);

  // The n-th call counted from now (1-based) fails; calls are counted whatever their object.
  void FailCall(std::size_t n);
  // Every call of this member of this object type fails, e.g. ("Selection", "ClearFormatting").
  void FailMember(std::u16string object, std::u16string member);
  void Clear();
  // Calls counted since the plan was last armed or cleared.
  std::size_t CallsSeen() const { return seen_; }

  // Used by docmodel's dispatch entry: counts the call and says whether it must fail.
  bool ShouldFail(std::u16string_view object, std::u16string_view member) {
    ++seen_;
    return (failAt_ && seen_ == *failAt_) || (!members_.empty() && Names(object, member));
  }

 private:
  bool Names(std::u16string_view object, std::u16string_view member) const;

  std::size_t seen_ = 0;
  std::optional<std::size_t> failAt_;
  std::set<std::pair<std::u16string, std::u16string>> members_;
};

}  // namespace docmodel
