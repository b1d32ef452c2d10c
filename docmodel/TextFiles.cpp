#include <fstream>
#include <iterator>
#include <sstream>

#include "docmodel/DocumentFiles.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

class PlainTextFiles : public DocumentFiles {
 public:
  DocumentContent Read(const std::string& path) override {
    std::string text = ReadWholeFile(path);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    DocumentContent content;
    for (auto& paragraph : ParagraphsFromText(text)) content.paragraphs.push_back({std::move(paragraph), {}, {}, {}, 0});
    return content;
  }

  void Write(const std::string& path, const DocumentContent& content, int format) override {
    if (format != kText && format != kByName) throw FileRefused(path + ": only text files can be written here");
    std::string text;
    for (const auto& paragraph : content.paragraphs) text += unicode::ToUtf8(paragraph.text) + "\r\n";
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush())
      throw FileRefused(path + ": cannot be written");
  }

 private:
  static constexpr int kText = 2, kByName = -1;
};

}  // namespace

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

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) throw FileRefused(path + ": no such file", true);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw FileRefused(path + ": cannot be read");
  return text.str();
}

std::shared_ptr<DocumentFiles> TextFiles() { return std::make_shared<PlainTextFiles>(); }

}  // namespace docmodel
