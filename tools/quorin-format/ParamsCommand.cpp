#include "tools/quorin-format/ParamsCommand.h"

#include <iostream>

#include "tools/profile/CourtProfile.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

// `params --profile FILE`: FILE laid over its bases, every key with its value; with --strings
// its three strings, one a line, in the order SetWordStyleParams takes them.
int PrintProfile(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || (arguments.size() == 3 && arguments[2] != "--strings") || arguments.size() > 3)
    throw BadInput(messages::Say("params.command-usage"));
  if (arguments.size() == 2) {
    std::cout << profile::ProfileText(profile::CompleteProfile(arguments[1], BuiltInStrings()));
    return 0;
  }
  const RunParameters parameters = ProfileParameters(arguments[1]);
  for (const auto* text : {&parameters.styleinfo, &parameters.pageinfo, &parameters.otherinfo})
    std::cout << unicode::ToUtf8(*text) << '\n';
  return 0;
}

}  // namespace

int RunParamsCommand(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    std::cout << profile::ProfileText(profile::ProfileOfStrings(BuiltInStrings()));
    return 0;
  }
  if (arguments[0] == "--profile") return PrintProfile(arguments);
  if (arguments.size() != 1) throw BadInput(messages::Say("params.command-usage"));
  const RunParameters builtIn = ReadRunParameters({}, {}, {});
  const std::string& kind = arguments[0];
  const std::u16string* text = kind == "styleinfo"   ? &builtIn.styleinfo
                               : kind == "pageinfo"  ? &builtIn.pageinfo
                               : kind == "otherinfo" ? &builtIn.otherinfo
                                                     : nullptr;
  if (!text) throw BadInput(messages::Say("params.command-unknown", kind));
  std::cout << unicode::ToUtf8(*text) << '\n';
  return 0;
}

}  // namespace tools
