#pragma once
// The four parameter strings of a run, from files or the defaults: the control's built-in style
// and page lists, the tool's own placement rules.

#include <optional>
#include <string>

namespace tools {

struct RunParameters {
  std::u16string styleinfo;
  std::u16string pageinfo;
  std::u16string otherinfo;
};

// The string in the UTF-8 file `path`, exactly as a host passes it: one trailing line break
// ("\n" or "\r\n") dropped, nothing else changed. Throws BadInput when the file cannot be read or is not UTF-8.
std::u16string ReadParameterFile(const std::string& path);

// Each string from its file when one is given, else the built-in default style list and page
// list and the tool's placement rules (ToolPlacementRules).
RunParameters ReadRunParameters(const std::optional<std::string>& styleinfo, const std::optional<std::string>& pageinfo,
                                const std::optional<std::string>& otherinfo);

}  // namespace tools
