#pragma once
// Word files in the strict form of the standard (ISO/IEC 29500 strict) name their vocabularies
// with other namespaces; read with the transitional names, they are the files docmodel reads.

#include <string>
#include <vector>

#include "docmodel/docx/Package.h"

namespace docmodel::docx {

// Renames the strict namespaces and relationship types in every XML part to their transitional
// equivalents (a file already transitional is left as it is). Saved, the file is transitional.
// Returns the names of the parts renamed.
std::vector<std::string> ReadStrictAsTransitional(Parts& parts);

}  // namespace docmodel::docx
