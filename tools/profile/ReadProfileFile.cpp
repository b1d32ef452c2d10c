// A profile file laid over its base and compiled.
#include "tools/profile/CourtProfile.h"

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


}  // namespace

Strings ReadProfileFile(const std::string& path, const Strings& builtIn) {
  std::string text;
  try {
    text = files::TextOfBytes(files::ReadFileBytes(path), path);
  } catch (const files::FileError& error) {
    throw BadInput(messages::Say("file.failed", error.what()));
  }
  Json given;
  try {
    given = Json::parse(text, nullptr, true, true);  // comments allowed: court IT notes why a value is so
  } catch (const Json::parse_error& error) {
    throw BadInput(messages::Say("profile.not-json", path, error.what()));
  }
  if (!given.is_object()) throw BadInput(messages::Say("profile.not-a-table", path, "(the file)", Shown(given)));
  if (!given.contains("format")) throw BadInput(messages::Say("profile.no-format", path, std::to_string(kFormatVersion)));
  if (given["format"] != kFormatVersion)
    throw BadInput(messages::Say("profile.format", path, Shown(given["format"]), std::to_string(kFormatVersion)));
  if (given.contains("base") && given["base"] != "built-in")
    throw BadInput(messages::Say("profile.unknown-base", path, Shown(given["base"]), "built-in"));
  return CompileProfile(Laid(ProfileOfStrings(builtIn), given), path);
}

std::string ProfileText(const Json& profile) { return profile.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"; }

}  // namespace profile
