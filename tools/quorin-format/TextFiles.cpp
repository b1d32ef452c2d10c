#include "tools/quorin-format/TextFiles.h"

#include "files/FileError.h"
#include "files/TextFile.h"
#include "tools/quorin-format/InputFile.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {

std::string ReadTextFile(const std::string& path) {
  RequireRegularFile(path);
  try {
    return files::ReadFileBytes(path);
  } catch (const files::FileError& error) {
    throw BadInput(messages::Say("file.failed", error.what()));
  }
}

std::string ReadUtf8File(const std::string& path) {
  try {
    return files::TextOfBytes(ReadTextFile(path), path);
  } catch (const files::FileError& error) {
    throw BadInput(messages::Say("file.failed", error.what()));
  }
}

OutputFile StageFile(const std::string& path, std::string_view content) {
  OutputFile file(path);
  file.Write(content);
  return file;
}

void WriteFileAtomically(const std::string& path, std::string_view content) { StageFile(path, content).Commit(); }

}  // namespace tools
