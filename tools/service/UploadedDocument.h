#pragma once
// A document as a request carries it: the bytes of a Word file or of UTF-8 text.

#include <string>

#include "docmodel/docx/WordFile.h"
#include "tools/quorin-format/PrivateFolder.h"

namespace service {

// A zip package is read as a Word file (through `folder`, under a name of the service's own),
// anything else as UTF-8 text, one paragraph a line, a leading byte order mark dropped. Throws
// tools::BadInput naming the fault ("the uploaded file is not UTF-8 text (line 2, byte 0xC3)").
docmodel::docx::WordFile ReadUploadedDocument(const std::string& bytes, const tools::PrivateFolder& folder);

}  // namespace service
