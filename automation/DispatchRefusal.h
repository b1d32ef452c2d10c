#pragma once
// A call that an object's dispatch entry refuses before any member runs: no such member, a kind
// the member does not have, the wrong number of arguments, an argument that does not convert to
// its parameter. At the COM boundary it is the call's own status (with the argument at fault),
// not an exception raised by a member.

#include <cstdint>
#include <string>

#include "automation/AutomationError.h"

namespace automation {

class DispatchRefusal : public AutomationError {
 public:
  // `argument`: the position of the argument at fault in declaration order (a put's value last),
  // or -1 when no one argument is.
  DispatchRefusal(std::int32_t code, std::u16string description, int argument = -1)
      : AutomationError(code, u"", std::move(description)), argument_(argument) {}

  int Argument() const noexcept { return argument_; }

 private:
  int argument_;
};

}  // namespace automation
