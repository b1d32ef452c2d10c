#pragma once
// A Word file turned into PDF by LibreOffice, for the command line and the service alike.

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace tools {

class PdfExportFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Converts `docx` with `soffice --headless --convert-to pdf` into `folder` and gives the PDF's
// path. LibreOffice runs on a profile of its own in a private folder (so that concurrent
// conversions neither share nor lock one) and is killed, with what it started, after
// `timeLimit`. Throws PdfExportFailed when it cannot start, fails, takes too long or writes no PDF.
std::filesystem::path ConvertToPdf(const std::filesystem::path& docx, const std::filesystem::path& folder,
                                   std::chrono::milliseconds timeLimit);

}  // namespace tools
