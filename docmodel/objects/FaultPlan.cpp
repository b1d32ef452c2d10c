#include "docmodel/objects/FaultPlan.h"

namespace docmodel {

void FaultPlan::FailCall(std::size_t n) {
  seen_ = 0;
  failAt_ = n;
}

void FaultPlan::FailMember(std::u16string object, std::u16string member) { members_.emplace(std::move(object), std::move(member)); }

void FaultPlan::Clear() {
  seen_ = 0;
  failAt_.reset();
  members_.clear();
}

bool FaultPlan::Names(std::u16string_view object, std::u16string_view member) const {
  return members_.count({std::u16string(object), std::u16string(member)}) > 0;
}

}  // namespace docmodel
