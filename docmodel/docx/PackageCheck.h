#pragma once
// The last check of a package before it is written: what a reader of Word files needs of it to
// open it at all. Every XML part is scanned once, as a stream (xml/ScanXml.h), building no tree.

#include "docmodel/docx/Package.h"

namespace docmodel::docx {

// Throws DocxError naming the first fault: a part without a content type (no Override of its name
// and no Default of its extension in [Content_Types].xml, which must be there), an XML part (by
// its name or its content type) that is not well-formed XML with namespaces, or a relationship
// inside the package whose target part is missing.
void CheckPackage(const PartsToWrite& parts);

}  // namespace docmodel::docx
