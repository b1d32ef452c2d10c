#pragma once
// `quorin-format pages FILE [--json]`: docmodel's pages of a document as read, without formatting,
// in the form Word's own page starts are printed in, so the two can be compared.

#include <string>
#include <vector>

namespace tools {

// `arguments` follow the word "pages". Prints one line a page (PageLine), or with --json one JSON
// object {"file", "pages": [{"page", "para", "off", "text"}]}. Returns the exit status; throws
// BadInput for no FILE, more than one, an unknown option, or a file the tool cannot read.
int RunPagesCommand(const std::vector<std::string>& arguments);

}  // namespace tools
