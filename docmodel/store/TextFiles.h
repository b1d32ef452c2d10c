#pragma once
// Text files as documents: one paragraph a line.

#include <string>
#include <string_view>
#include <vector>

namespace docmodel {

// Paragraph texts of a UTF-8 text: one paragraph a line ("\n", "\r\n" or "\r"); a final line
// break does not start another paragraph.
std::vector<std::u16string> ParagraphsFromText(std::string_view utf8);

}  // namespace docmodel
