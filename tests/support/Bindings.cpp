#include "tests/support/Bindings.h"

namespace testsupport {

docmodel::HostProfile ProfileOf(automation::HostKind host) {
  return host == automation::HostKind::Primary ? docmodel::HostProfile::Word : docmodel::HostProfile::Wps;
}

std::string BindingName(const ::testing::TestParamInfo<automation::HostKind>& info) {
  return automation::HostKindName(info.param);
}

}  // namespace testsupport
