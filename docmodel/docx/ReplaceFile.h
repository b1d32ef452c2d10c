#pragma once
// Replacing a file whole: the bytes go to a fresh file beside it (created exclusively, so no
// other file is ever overwritten or followed through a link), which is then renamed over it.
// A failure leaves the old file as it was and no temporary file behind.

#include <filesystem>
#include <string_view>

namespace docmodel::docx {

// Throws DocxError with the reason ("cannot create the file", "cannot write the file: ...").
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace docmodel::docx
