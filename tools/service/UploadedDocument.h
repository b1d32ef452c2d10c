#pragma once
// A document as a request carries it: the bytes of a Word or office file, or of text.

#include <chrono>
#include <string>

#include "tools/quorin-format/InputDocument.h"
#include "tools/quorin-format/ScratchFolder.h"

namespace service {

// The upload, written into `folder` under a name of the service's own, read as the command line
// reads a file (tools/quorin-format/InputDocument.h: known by its bytes; a Word file directly, a
// .doc, .wps, .rtf or .odt through LibreOffice, text decoded). Throws tools::BadInput naming the
// fault ("the uploaded file is not UTF-8 text (line 2, byte 0xC3)"), also when LibreOffice's
// conversion takes longer than `officeLimit`. Its notes say how it was read (text read as GB18030).
tools::InputDocument ReadUploadedDocument(const std::string& bytes, const tools::ScratchFolder& folder,
                                          std::chrono::seconds officeLimit);

}  // namespace service
