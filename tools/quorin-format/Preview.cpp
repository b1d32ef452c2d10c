#include "tools/quorin-format/Preview.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/messages/Catalogue.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Drawing is cheap beside creating and filling thousands of files, which goes faster on a few
// threads, up to about this many.
constexpr unsigned kWritingThreads = 4;

std::string PageFileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%03d.svg", number);
  return name;
}

std::string IndexHtml(const std::vector<docmodel::PageSnapshot>& pages) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"" + std::string(messages::ProcessLanguage() == messages::Language::Chinese ? "zh-CN" : "en") +
      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + messages::Text(messages::Say("preview.title")) + "</title>\n"
      "<style>\n"
      "body { background: #e8e8e8; margin: 16px; font-family: sans-serif; }\n"
      ".pages { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }\n"
      "figure { margin: 0; background: white; box-shadow: 0 1px 4px rgba(0,0,0,.3); }\n"
      "figcaption { text-align: center; font-size: 12px; color: #555; padding: 4px; }\n"
      "</style>\n</head>\n<body>\n<p>" +
      messages::Text(messages::Say("preview.pages", std::to_string(pages.size()))) + "</p>\n<div class=\"pages\">\n";
  for (const auto& page : pages) {
    const std::string name = messages::Text(messages::Say("preview.page", std::to_string(page.number)));
    html += "<figure><img src=\"" + PageFileName(page.number) + "\" alt=\"" + name + "\"><figcaption>" + name +
            "</figcaption></figure>\n";
  }
  return html + "</div>\n</body>\n</html>\n";
}

// A failure names the preview's folder as given, not the staging folder, which then goes.
void WriteFile(const fs::path& path, const std::string& content, const std::string& directory) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) CannotWritePreview(directory, messages::Text(messages::Say("output.unwritable", path.filename().string(), std::strerror(errno))));
}

}  // namespace

PreviewWriting::PreviewWriting(const std::string& directory, const docmodel::DocumentView& view,
                               const std::u16string& noteText)
    : staged_(directory),
      pages_(view.Pages()),
      document_(view, noteText),
      writing_(pages_.size() + 1, kWritingThreads, [this](std::size_t index) { WritePage(index); }) {
  staged_.pages = static_cast<int>(pages_.size());
}

// Item `index` is a page; the one after the last page is the index.
void PreviewWriting::WritePage(std::size_t index) const {
  const fs::path& staging = staged_.Staging();
  if (index == pages_.size()) return WriteFile(staging / "index.html", IndexHtml(pages_), staged_.directory);
  const docmodel::PageSnapshot& page = pages_[index];
  WriteFile(staging / PageFileName(page.number), RenderPageSvg(page, document_), staged_.directory);
}

StagedPreview PreviewWriting::Finish() {
  writing_.Wait();
  return std::move(staged_);
}

}  // namespace tools
