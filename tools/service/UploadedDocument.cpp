#include "tools/service/UploadedDocument.h"

#include <algorithm>
#include <cstdio>

#include "files/FileError.h"
#include "files/TextFile.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"

namespace service {
namespace {

constexpr const char* kUpload = "the uploaded file";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The name an office file is kept under, by what its bytes begin with; empty for text.
std::string OfficeNameOf(const std::string& bytes) {
  if (bytes.starts_with("PK\x03\x04"))
    return bytes.size() > 38 && bytes.compare(30, 8, "mimetype") == 0 && bytes.find("opendocument.text") < 100
               ? "upload.odt"
               : "upload.docx";
  if (bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return "upload.doc";  // Word 97 and WPS files
  if (bytes.starts_with("{\\rtf")) return "upload.rtf";
  return "";
}

// Read as the command line reads a file of that name: a Word file directly, the others converted
// by LibreOffice within `officeLimit` first.
docmodel::docx::WordFile ReadOffice(const std::string& bytes, const std::string& name, const tools::ScratchFolder& folder,
                                    std::chrono::seconds officeLimit) {
  const std::string path = (folder.Path() / name).string();
  tools::WriteFileAtomically(path, bytes);
  std::string read = path;
  try {
    if (!name.ends_with(".docx")) read = tools::ConvertWithOffice(path, "docx", folder.Path() / "office", officeLimit).string();
    return tools::ReadDocument(read);
  } catch (const tools::BadInput& error) {
    // The private folder is no one's business.
    const std::string message = read == path ? error.what() : Replaced(error.what(), read, std::string(kUpload) + " (converted by LibreOffice)");
    throw tools::BadInput(Replaced(message, path, kUpload));
  }
}

// Read as a text file is read (files/TextFile.h): UTF-8, or UTF-16 with its byte order mark.
docmodel::docx::WordFile ReadText(const std::string& bytes) {
  std::string text;
  try {
    text = files::TextOfBytes(bytes, kUpload);
  } catch (const files::FileError& error) {
    throw tools::BadInput(error.what());
  }
  docmodel::docx::WordFile file;
  for (auto& paragraph : docmodel::ParagraphsFromText(text)) file.content.paragraphs.push_back({std::move(paragraph), {}, {}, {}, 0});
  return file;
}

}  // namespace

docmodel::docx::WordFile ReadUploadedDocument(const std::string& bytes, const tools::ScratchFolder& folder,
                                              std::chrono::seconds officeLimit) {
  const std::string name = OfficeNameOf(bytes);
  return name.empty() ? ReadText(bytes) : ReadOffice(bytes, name, folder, officeLimit);
}

}  // namespace service
