#include "tools/quorin-format/ParamsCommand.h"

#include <iostream>

#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace tools {

int RunParamsCommand(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) throw BadInput("params takes one of styleinfo, pageinfo, otherinfo");
  const RunParameters builtIn = ReadRunParameters({}, {}, {});
  const std::string& kind = arguments[0];
  const std::u16string* text = kind == "styleinfo"   ? &builtIn.styleinfo
                               : kind == "pageinfo"  ? &builtIn.pageinfo
                               : kind == "otherinfo" ? &builtIn.otherinfo
                                                     : nullptr;
  if (!text) throw BadInput("params takes styleinfo, pageinfo or otherinfo, not \"" + kind + "\"");
  std::cout << unicode::ToUtf8(*text) << '\n';
  return 0;
}

}  // namespace tools
