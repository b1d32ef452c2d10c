// A profile file laid over its base (the built-in profile, or another profile file beside it,
// itself laid over its own base) and compiled.
#include "tools/profile/CourtProfile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "files/FileError.h"
#include "files/TextFile.h"
#include "tools/profile/ProfileStrings.h"
#include "tools/quorin-format/ToolError.h"

namespace profile {
namespace {

using tools::BadInput;

// `over` laid on `base`: tables key by key, anything else (a value, a list, null) replaces.
Json Laid(Json base, const Json& over) {
  if (!base.is_object() || !over.is_object()) return over;
  for (const auto& [key, value] : over.items()) base[key] = base.contains(key) ? Laid(base[key], value) : value;
  return base;
}

// The file's JSON (comments allowed: court IT notes why a value is so), of this format version.
Json ParsedFile(const std::string& path) {
  std::string text;
  try {
    text = files::TextOfBytes(files::ReadFileBytes(path), path);
  } catch (const files::FileError& error) {
    throw BadInput(messages::Say("file.failed", error.what()));
  }
  Json given;
  try {
    given = Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& error) {
    throw BadInput(messages::Say("profile.not-json", path, error.what()));
  }
  if (!given.is_object()) throw BadInput(messages::Say("profile.not-a-table", path, "(the file)", Shown(given)));
  if (!given.contains("format")) throw BadInput(messages::Say("profile.no-format", path, std::to_string(kFormatVersion)));
  if (given["format"] != kFormatVersion)
    throw BadInput(messages::Say("profile.format", path, Shown(given["format"]), std::to_string(kFormatVersion)));
  return given;
}

// The profile of `path` laid over its bases; `under` holds the files whose base is being read, so
// that a profile based on itself is refused rather than read forever.
Json LaidProfile(const std::string& path, const Strings& builtIn, std::vector<std::filesystem::path>& under) {
  const Json given = ParsedFile(path);
  const Json base = given.value("base", Json("built-in"));
  if (!base.is_string())
    throw BadInput(messages::Say("profile.wrong-value", path, "base", Shown(base), messages::Text(messages::Say("profile.takes-text"))));
  if (base == "built-in") return Laid(ProfileOfStrings(builtIn), given);
  const std::filesystem::path file = std::filesystem::path(path).parent_path() / base.get<std::string>();
  std::error_code ignored;
  const std::filesystem::path known = std::filesystem::weakly_canonical(path, ignored);
  if (std::find(under.begin(), under.end(), known) != under.end())
    throw BadInput(messages::Say("profile.base-cycle", path, base.get<std::string>()));
  under.push_back(known);
  return Laid(LaidProfile(file.string(), builtIn, under), given);
}

}  // namespace

Json CompleteProfile(const std::string& path, const Strings& builtIn) {
  std::vector<std::filesystem::path> under;
  Json complete = LaidProfile(path, builtIn, under);
  CompileProfile(complete, path);  // refused as a run would refuse it
  complete.erase("base");
  return complete;
}

Strings ReadProfileFile(const std::string& path, const Strings& builtIn) {
  std::vector<std::filesystem::path> under;
  return CompileProfile(LaidProfile(path, builtIn, under), path);
}

std::string ProfileText(const Json& profile) { return profile.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"; }

}  // namespace profile
