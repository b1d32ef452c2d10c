#pragma once
// Word files for docmodel's Documents.Open and Document.SaveAs2: ".docx" through the Word-file
// reader and writer, any other file as UTF-8 text.

#include <memory>

#include "docmodel/store/DocumentFiles.h"

namespace docmodel::docx {

std::shared_ptr<DocumentFiles> WordFiles();

}  // namespace docmodel::docx
