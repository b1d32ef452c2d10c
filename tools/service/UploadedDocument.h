#pragma once
// A document as a request carries it: the bytes of a Word or office file, or of UTF-8 text.

#include <string>

#include "docmodel/docx/WordFile.h"
#include "tools/quorin-format/ScratchFolder.h"

namespace service {

// A Word file, or a .doc, .wps, .rtf or .odt file (known by its first bytes; LibreOffice converts
// these), is read through `folder` under a name of the service's own; anything else as UTF-8
// text, one paragraph a line, a leading byte order mark dropped. Throws tools::BadInput naming
// the fault ("the uploaded file is not UTF-8 text (line 2, byte 0xC3)").
docmodel::docx::WordFile ReadUploadedDocument(const std::string& bytes, const tools::ScratchFolder& folder);

}  // namespace service
