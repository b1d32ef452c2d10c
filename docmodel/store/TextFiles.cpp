#include "docmodel/store/TextFiles.h"

#include "docmodel/store/DocumentFiles.h"
#include "files/FileError.h"
#include "files/OutputFile.h"
#include "files/TextFile.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

// The text of the file at `path`, read as files/TextFile.h reads text, or FileRefused naming the
// fault (marked missing when there is no such file, which Word answers with 5174).
std::string TextOfFile(const std::string& path) {
  try {
    return files::ReadTextFile(path);
  } catch (const files::FileError& error) {
    if (error.Missing()) throw FileRefused(path + ": no such file", true);
    throw FileRefused(error.what());
  }
}

class PlainTextFiles : public DocumentFiles {
 public:
  DocumentContent Read(const std::string& path) override {
    DocumentContent content;
    for (auto& paragraph : ParagraphsFromText(TextOfFile(path))) content.paragraphs.push_back({std::move(paragraph), {}, {}, {}, 0});
    return content;
  }

  void Write(const std::string& path, const DocumentContent& content, int format) override {
    if (format != kText && format != kByName) throw FileRefused(path + ": only text files can be written here");
    std::string text;
    for (const auto& paragraph : content.paragraphs) text += unicode::ToUtf8(paragraph.text) + "\r\n";
    try {
      files::ReplaceFile(path, text);
    } catch (const files::FileError& error) {
      throw FileRefused(error.what());
    }
  }

 private:
  static constexpr int kText = 2, kByName = -1;
};

}  // namespace

std::vector<std::u16string> ParagraphsFromText(std::string_view utf8) {
  const std::u16string text = unicode::FromUtf8(utf8);
  std::vector<std::u16string> paragraphs;
  // Each paragraph copied out whole, so that it takes no more room than its text.
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    paragraphs.emplace_back(text, from, i - from);
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    from = i + 1;
  }
  if (from < text.size()) paragraphs.emplace_back(text, from);
  return paragraphs;
}


std::string FilePath(std::u16string_view path) {
#ifndef _WIN32
  const bool onDriveZ = path.size() >= 3 && (path[0] == u'Z' || path[0] == u'z') && path[1] == u':' &&
                        (path[2] == u'\\' || path[2] == u'/');
  if (onDriveZ) {
    std::u16string unix(path.substr(2));
    for (char16_t& c : unix)
      if (c == u'\\') c = u'/';
    return unicode::ToUtf8(unix);
  }
#endif
  return unicode::ToUtf8(path);
}

std::filesystem::path NativePath(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::shared_ptr<DocumentFiles> TextFiles() { return std::make_shared<PlainTextFiles>(); }

}  // namespace docmodel
