#pragma once
// How docmodel's Documents.Open reads a file and Document.SaveAs2 writes one. docmodel itself reads
// text files (TextFiles); docx/ adds Word files, for whoever links it.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "docmodel/store/DocumentContent.h"

namespace docmodel {

// Raised by DocumentFiles for a file that cannot be read or written; `what` names the path and the
// reason; `missing`: there is no such file.
struct FileRefused : std::runtime_error {
  explicit FileRefused(const std::string& what, bool missing = false) : std::runtime_error(what), missing(missing) {}
  bool missing;
};

class DocumentFiles {
 public:
  virtual ~DocumentFiles() = default;
  // The content of the file at `path` (UTF-8, the platform's own form); throws FileRefused.
  virtual DocumentContent Read(const std::string& path) = 0;
  // Writes `content` to `path`; `format` is Word's WdSaveFormat (16 .docx, 2 text, -1 by the
  // name's extension). Throws FileRefused before anything is written.
  virtual void Write(const std::string& path, const DocumentContent& content, int format) = 0;
};

// Text files: one paragraph a line, read as files/TextFile.h reads text (UTF-8, a byte order mark
// dropped, or UTF-16 with its byte order mark); written as UTF-8, paragraphs ended by "\r\n".
std::shared_ptr<DocumentFiles> TextFiles();

// The UTF-8 path a script's path names here. A script written for Word under Wine names files by
// Windows paths: off Windows, Wine's drive Z: ("Z:\cases\a.docx") is the root ("/cases/a.docx");
// every other path is taken as it is.
std::string FilePath(std::u16string_view path);

// The platform's path of a UTF-8 path (wide on Windows, so that any name opens).
std::filesystem::path NativePath(const std::string& path);

}  // namespace docmodel
