#pragma once
// A court profile: the court's standard as one JSON file of named values (comments allowed), read
// by court IT in any editor and compiled exactly to the three parameter strings a court sets once
// (styleinfo, pageinfo, otherinfo). A profile states its format version and may state only what
// differs from its base: the built-in profile, or another profile file beside it ("base":
// "province.json"); docs/profile.md has every key.

#include <string>

#include <nlohmann/json.hpp>

namespace profile {

using Json = nlohmann::ordered_json;

inline constexpr int kFormatVersion = 1;

struct Strings {
  std::u16string styleinfo;
  std::u16string pageinfo;
  std::u16string otherinfo;
};

// The complete profile that compiles to `strings` (the built-in profile is that of the built-in
// strings). Flags read as their keys say; a number keeps its spelling ("0" and "0.0" stay apart).
Json ProfileOfStrings(const Strings& strings);

// The three strings of a complete profile. Throws tools::BadInput naming `source` and the key: an
// unknown key (with the nearest known one), a missing key, or a value of the wrong kind.
Strings CompileProfile(const Json& profile, const std::string& source);

// The profile in the file `path` laid over its base (the profile of `builtIn`, or the file "base"
// names, relative to `path`'s folder, laid over its own), compiled. Throws tools::BadInput for a
// file that cannot be read, is not JSON, lacks or has another format version, is its own base,
// or does not compile.
Strings ReadProfileFile(const std::string& path, const Strings& builtIn);

// The profile in the file `path` laid over its bases, every key with its value, as it compiles;
// throws as ReadProfileFile does.
Json CompleteProfile(const std::string& path, const Strings& builtIn);

// The profile as a file holds it: two-space indents, characters as they are.
std::string ProfileText(const Json& profile);

}  // namespace profile
