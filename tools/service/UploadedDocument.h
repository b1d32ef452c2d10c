#pragma once
// A document as a request carries it: the bytes of a Word or office file, or of text.

#include <chrono>
#include <string>

#include "docmodel/docx/WordFile.h"
#include "tools/quorin-format/ScratchFolder.h"

namespace service {

// A Word file, or a .doc, .wps, .rtf or .odt file (known by its first bytes; LibreOffice converts
// these), is read through `folder` under a name of the service's own; anything else as text, one
// paragraph a line (files/TextFile.h: UTF-8, or UTF-16 with its byte order mark). Throws
// tools::BadInput naming the fault ("the uploaded file is not UTF-8 text (line 2, byte 0xC3)"), also
// when LibreOffice's conversion takes longer than `officeLimit`.
docmodel::docx::WordFile ReadUploadedDocument(const std::string& bytes, const tools::ScratchFolder& folder,
                                              std::chrono::seconds officeLimit);

}  // namespace service
