#include "tools/service/PrivateFolder.h"

namespace service {

std::string WithoutPrivateFolder(std::string message, const std::filesystem::path& folder) {
  const std::string root = folder.string();
  if (root.empty()) return message;
  for (std::size_t at = message.find(root); at != std::string::npos; at = message.find(root, at)) {
    std::size_t end = at + root.size();
    while (end < message.size() && message[end] != ' ' && message.compare(end, 2, ": ") != 0) ++end;
    if (message.compare(end, 2, ": ") == 0) message.erase(at, end + 2 - at);
    else message.replace(at, end - at, "the service's working file");
  }
  return message;
}

}  // namespace service
