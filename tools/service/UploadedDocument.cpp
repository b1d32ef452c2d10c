#include "tools/service/UploadedDocument.h"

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

}  // namespace

tools::InputDocument ReadUploadedDocument(const std::string& bytes, const tools::ScratchFolder& folder,
                                          std::chrono::seconds officeLimit) {
  tools::InputSettings settings;
  settings.officeLimit = officeLimit;
  // Text is read where it stands; what needs its file (a zip's parts, LibreOffice) is written.
  if (tools::KindOfHead(bytes) == tools::DocumentKind::Text) return tools::OpenText(bytes, kUpload, settings);
  const std::string path = (folder.Path() / "upload").string();
  tools::WriteFileAtomically(path, bytes);
  try {
    return tools::OpenInputAs(path, kUpload, settings);
  } catch (const tools::BadInput& error) {
    if (!error.GetSaid().id.empty()) throw;  // the catalogue's messages name the upload as `kUpload`
    throw tools::BadInput(Replaced(error.what(), path, kUpload));  // the private folder is no one's business
  }
}

}  // namespace service
