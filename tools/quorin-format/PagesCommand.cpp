#include "tools/quorin-format/PagesCommand.h"

#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "tools/quorin-format/DocumentPages.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

struct PagesRequest {
  std::string file;
  bool json = false;
};

PagesRequest ParsePagesRequest(const std::vector<std::string>& arguments) {
  PagesRequest request;
  std::optional<std::string> file;
  for (const std::string& argument : arguments) {
    if (argument == "--json") {
      request.json = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw BadInput(messages::Say("pages.unknown-option", argument.substr(0, 40)));
    } else if (file) {
      throw BadInput(messages::Say("pages.two-files", file->substr(0, 40), argument.substr(0, 40)));
    } else {
      file = argument;
    }
  }
  if (!file) throw BadInput(messages::Say("pages.no-file"));
  request.file = *file;
  return request;
}

void PrintJson(const std::string& file, const std::vector<PageStart>& pages) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PageStart& start : pages)
    list.push_back({{"page", start.page}, {"para", start.paragraph}, {"off", start.offset}, {"text", unicode::ToUtf8(start.text)}});
  std::cout << nlohmann::ordered_json{{"file", file}, {"pages", std::move(list)}}.dump() << '\n';
}

}  // namespace

int RunPagesCommand(const std::vector<std::string>& arguments) {
  const PagesRequest request = ParsePagesRequest(arguments);
  const std::vector<PageStart> pages = ReadDocumentPages(request.file);
  if (request.json) {
    PrintJson(request.file, pages);
  } else {
    for (const PageStart& start : pages) std::cout << PageLine(start) << '\n';
  }
  return 0;
}

}  // namespace tools
