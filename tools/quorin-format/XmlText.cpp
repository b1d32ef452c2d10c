#include "tools/quorin-format/XmlText.h"

#include "unicode/Utf.h"

namespace tools {

namespace {

void AppendEscaped(std::string& result, std::string_view utf8) {
  for (char c : utf8) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      case '\'': result += "&apos;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
          result += "\xEF\xBF\xBD";
        else
          result += c;
    }
  }
}

}  // namespace

std::string XmlText(std::u16string_view text) { return XmlText(unicode::ToUtf8(text)); }

std::string XmlText(std::string_view utf8) {
  std::string result;
  result.reserve(utf8.size());
  AppendEscaped(result, utf8);
  return result;
}

void AppendXmlText(std::string& out, std::u16string_view text) { AppendEscaped(out, unicode::ToUtf8(text)); }

}  // namespace tools
