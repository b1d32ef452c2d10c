#pragma once
// The four parameter strings of a run, from files or the defaults: the control's built-in style
// and page lists, the tool's own placement rules.

#include <optional>
#include <string>

#include "tools/profile/CourtProfile.h"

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

// The same starting from the court profile `profile` (tools/profile/CourtProfile.h) where one is
// given: a string's file, where given, replaces the profile's string. Throws BadInput for a
// profile that cannot be read or compiled.
RunParameters ReadRunParameters(const std::optional<std::string>& profile, const std::optional<std::string>& styleinfo,
                                const std::optional<std::string>& pageinfo, const std::optional<std::string>& otherinfo);

// The three strings of the court profile in the file `path`, laid over the built-in one.
RunParameters ProfileParameters(const std::string& path);

// The built-in parameters as a profile.
profile::Strings BuiltInStrings();

}  // namespace tools
