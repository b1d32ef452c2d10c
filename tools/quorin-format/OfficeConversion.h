#pragma once
// Files of other office formats, through LibreOffice when it is installed: .doc, .rtf, .odt and
// .wps documents are converted to a Word file before formatting, and a formatted Word file to PDF.
// LibreOffice runs headless, with a profile of its own (so a user's running LibreOffice neither
// blocks nor receives the conversion), without a shell, under a time limit, and kept from
// fetching anything the document links to (OfficeLinks.h, OfficeSandbox.h).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {

// The longest one conversion may take before LibreOffice is stopped.
inline constexpr std::chrono::seconds kConversionTimeLimit{120};

// LibreOffice is not on this machine: bad input to the command line (exit 2, saying what to
// install), a lack of the server's to the service (503).
class OfficeMissing : public BadInput {
 public:
  using BadInput::BadInput;
};

// The LibreOffice program: $QUORIN_SOFFICE when set, else `soffice` or `libreoffice` on the PATH.
// Throws OfficeMissing saying what to install, naming `why` ("reading x.doc"), when there is none.
std::filesystem::path OfficeProgram(const std::string& why);

// Converts `input` to `extension` ("docx", "pdf", "doc", "rtf", "odt") in `folder` and returns
// the new file's path. Throws BadInput naming `shown` (default: `input`) when LibreOffice is
// missing, fails, writes nothing, or runs past `limit` (it is then stopped with every process it
// started); Stopped when a stop is requested meanwhile (Interruption.h).
std::filesystem::path ConvertWithOffice(const std::filesystem::path& input, const std::string& extension,
                                        const std::filesystem::path& folder,
                                        std::chrono::seconds limit = kConversionTimeLimit, std::string shown = "");

// Converts many files with one start of LibreOffice, in `folder` (its profile, its log, its
// results): each result's path, in the order of `inputs`, or none for a file that call did not
// convert. Their names must differ in more than the extension. The call has `limit` as a whole;
// after a time-out or a crash no result of the call is trusted and each file is converted on its
// own (ConvertWithOffice, in a folder of its own under `folder`), so that one bad file costs only
// itself; a file the group call skipped is converted on its own too, so that its failure is told
// in its own words. Throws BadInput when LibreOffice is missing, Stopped as ConvertWithOffice.
struct GroupConversion {
  std::vector<std::optional<std::filesystem::path>> converted;
  std::vector<std::string> errors;  // for each input not converted, why
};
GroupConversion ConvertGroupWithOffice(const std::vector<std::filesystem::path>& inputs, const std::string& extension,
                                       const std::filesystem::path& folder,
                                       std::chrono::seconds limit = kConversionTimeLimit);

}  // namespace tools
