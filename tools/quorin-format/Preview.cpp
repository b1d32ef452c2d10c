#include "tools/quorin-format/Preview.h"

#include <cstdio>
#include <filesystem>
#include <regex>

#include "tools/quorin-format/PreviewSvg.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

std::string PageFileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%03d.svg", number);
  return name;
}

std::string IndexHtml(const std::vector<docmodel::PageSnapshot>& pages) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>quorin-format preview</title>\n"
      "<style>\n"
      "body { background: #e8e8e8; margin: 16px; font-family: sans-serif; }\n"
      ".pages { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }\n"
      "figure { margin: 0; background: white; box-shadow: 0 1px 4px rgba(0,0,0,.3); }\n"
      "figcaption { text-align: center; font-size: 12px; color: #555; padding: 4px; }\n"
      "</style>\n</head>\n<body>\n<p>" +
      std::to_string(pages.size()) + " pages</p>\n<div class=\"pages\">\n";
  for (const auto& page : pages) {
    const std::string number = std::to_string(page.number);
    html += "<figure><img src=\"" + PageFileName(page.number) + "\" alt=\"page " + number +
            "\"><figcaption>page " + number + "</figcaption></figure>\n";
  }
  return html + "</div>\n</body>\n</html>\n";
}

// Page pictures of an earlier preview with more pages would otherwise stay beside the new ones.
void RemoveStalePages(const std::filesystem::path& directory, int pages) {
  static const std::regex kPageFile(R"(page-(\d+)\.svg)");
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::smatch match;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, match, kPageFile) && std::stoi(match[1]) > pages)
      std::filesystem::remove(entry.path());
  }
}

}  // namespace

StagedPreview StagePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error || !std::filesystem::is_directory(directory))
    throw BadInput("cannot write the preview to " + directory + ": " + (error ? error.message() : "not a directory"));
  const std::vector<docmodel::PageSnapshot> pages = view.Pages();
  PreviewDocument document(view, noteText);
  StagedPreview staged;
  staged.directory = directory;
  staged.pages = static_cast<int>(pages.size());
  const std::filesystem::path folder(directory);
  for (const auto& page : pages)
    staged.files.push_back(StageFile((folder / PageFileName(page.number)).string(), RenderPageSvg(page, document)));
  staged.files.push_back(StageFile((folder / "index.html").string(), IndexHtml(pages)));
  return staged;
}

void StagedPreview::Commit() {
  for (auto& file : files) file.Commit();
  RemoveStalePages(directory, pages);
}

int WritePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText) {
  StagedPreview staged = StagePreview(directory, view, noteText);
  staged.Commit();
  return staged.pages;
}

}  // namespace tools
