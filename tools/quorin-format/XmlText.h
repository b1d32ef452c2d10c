#pragma once
// Text for XML and HTML: escaped markup characters, no characters XML forbids.

#include <string>
#include <string_view>

namespace tools {

// UTF-8 of `text` with & < > " ' escaped; control characters other than tab, line feed and
// carriage return (which XML 1.0 cannot carry) become U+FFFD.
std::string XmlText(std::u16string_view text);
std::string XmlText(std::string_view utf8);
// The same, appended to `out`.
void AppendXmlText(std::string& out, std::u16string_view text);

}  // namespace tools
