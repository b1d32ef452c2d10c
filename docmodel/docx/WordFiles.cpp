#include "docmodel/docx/WordFiles.h"

#include <algorithm>
#include <cctype>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/WordFile.h"

namespace docmodel::docx {
namespace {

constexpr int kFormatDocx = 16, kFormatByName = -1;  // WdSaveFormat

// The Word file a document was opened from, without its content (the document holds that): its
// other parts and style ids go into the file it is saved as, as the tool keeps them.
struct WordFileOrigin : ContentOrigin {
  WordFile file;
};

bool NamesWordFile(const std::string& path) {
  std::string extension = NativePath(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".docx";
}

class WordAndTextFiles : public DocumentFiles {
 public:
  DocumentContent Read(const std::string& path) override {
    if (!NamesWordFile(path)) return text_->Read(path);
    if (!std::filesystem::is_regular_file(NativePath(path))) throw FileRefused(path + ": no such file", true);
    try {
      auto origin = std::make_shared<WordFileOrigin>();
      origin->file = ReadWordFile(path);
      DocumentContent content = std::move(origin->file.content);
      origin->file.content = {};
      content.origin = std::move(origin);
      return content;
    } catch (const DocxError& error) {
      throw FileRefused(error.what());
    }
  }

  void Write(const std::string& path, const DocumentContent& content, int format) override {
    if (format != kFormatDocx && !(format == kFormatByName && NamesWordFile(path))) return text_->Write(path, content, format);
    try {
      const auto* origin = dynamic_cast<const WordFileOrigin*>(content.origin.get());
      WriteWordFile(path, content, origin ? &origin->file : nullptr);
    } catch (const DocxError& error) {
      throw FileRefused(error.what());
    }
  }

 private:
  std::shared_ptr<DocumentFiles> text_ = TextFiles();
};

}  // namespace

std::shared_ptr<DocumentFiles> WordFiles() { return std::make_shared<WordAndTextFiles>(); }

}  // namespace docmodel::docx
