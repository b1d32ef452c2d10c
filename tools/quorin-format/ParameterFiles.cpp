#include "tools/quorin-format/ParameterFiles.h"

#include "params/BuiltinParameters.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolPlacementRules.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

std::u16string FileOrBuiltIn(const std::optional<std::string>& path, const std::u16string& builtIn) {
  return path ? ReadParameterFile(*path) : builtIn;
}

}  // namespace

std::u16string ReadParameterFile(const std::string& path) {
  std::string content = ReadUtf8File(path);
  if (content.ends_with("\n")) content.pop_back();
  if (content.ends_with("\r")) content.pop_back();
  return unicode::FromUtf8(content);
}

RunParameters ReadRunParameters(const std::optional<std::string>& styleinfo, const std::optional<std::string>& pageinfo,
                                const std::optional<std::string>& otherinfo) {
  return {FileOrBuiltIn(styleinfo, params::DefaultStyleList()), FileOrBuiltIn(pageinfo, params::DefaultPageList()),
          FileOrBuiltIn(otherinfo, ToolPlacementRules())};
}

profile::Strings BuiltInStrings() {
  const RunParameters builtIn = ReadRunParameters({}, {}, {});
  return {builtIn.styleinfo, builtIn.pageinfo, builtIn.otherinfo};
}

RunParameters ProfileParameters(const std::string& path) {
  profile::Strings strings = profile::ReadProfileFile(path, BuiltInStrings());
  return {std::move(strings.styleinfo), std::move(strings.pageinfo), std::move(strings.otherinfo)};
}

RunParameters ReadRunParameters(const std::optional<std::string>& profile, const std::optional<std::string>& styleinfo,
                                const std::optional<std::string>& pageinfo, const std::optional<std::string>& otherinfo) {
  if (!profile) return ReadRunParameters(styleinfo, pageinfo, otherinfo);
  RunParameters parameters = ProfileParameters(*profile);
  if (styleinfo) parameters.styleinfo = ReadParameterFile(*styleinfo);
  if (pageinfo) parameters.pageinfo = ReadParameterFile(*pageinfo);
  if (otherinfo) parameters.otherinfo = ReadParameterFile(*otherinfo);
  return parameters;
}

}  // namespace tools
