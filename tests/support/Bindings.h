#pragma once
// The two bindings as tests run them: the docmodel profile that takes each binding's path, and
// the names of parameterised cases.

#include <gtest/gtest.h>

#include <string>

#include "automation/HostKind.h"
#include "docmodel/objects/WordProcessor.h"

namespace testsupport {

// Word-like for the Primary binding, WPS-like (the probe fails, the Fallback path runs) else.
docmodel::HostProfile ProfileOf(automation::HostKind host);

// Both bindings and their case names ("Primary", "Fallback"), for INSTANTIATE_TEST_SUITE_P.
inline constexpr automation::HostKind kBothBindings[] = {automation::HostKind::Primary, automation::HostKind::Fallback};
std::string BindingName(const ::testing::TestParamInfo<automation::HostKind>& info);

}  // namespace testsupport
