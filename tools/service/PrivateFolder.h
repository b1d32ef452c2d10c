#pragma once
// A request's private folder kept out of what the service answers: a message about a file in it
// says what is wrong, not where the service keeps its work.

#include <filesystem>
#include <string>

namespace service {

// `message` with every path inside `folder` (up to the next blank, or ": ") taken out: "PATH: reason"
// becomes "reason", another mention "the service's working file".
std::string WithoutPrivateFolder(std::string message, const std::filesystem::path& folder);

}  // namespace service
