#include "tools/quorin-format/TextDecoding.h"

#include "files/FileError.h"
#include "files/TextFile.h"
#include "tools/quorin-format/Gb18030Text.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"
#include "unicode/Utf8Check.h"

namespace tools {
namespace {

constexpr std::size_t kShownLineCharacters = 40;

std::string Utf8Checked(std::string bytes, const std::string& shown) {
  try {
    return files::TextOfBytes(std::move(bytes), shown);
  } catch (const files::FileError& error) {
    throw BadInput(error.what());
  }
}

std::string Utf8OfUtf16(const std::string& bytes) {
  if (unicode::HasUtf16ByteOrderMark(bytes)) return unicode::Utf8OfMarkedUtf16(bytes);
  return unicode::Utf8OfMarkedUtf16("\xFF\xFE" + bytes);  // Windows' UTF-16 without its mark
}

// Text whose control characters are those of a text file: decoded bytes that hold others were
// not text in that encoding.
bool LooksLikeText(const std::u16string& text) {
  for (const char16_t c : text)
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') return false;
  return true;
}

// The first line that holds text, shortened, so that a wrong guess shows at once.
std::string FirstLine(const std::string& utf8) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = utf8.find_first_of("\r\n", start);
    std::u16string line = unicode::FromUtf8(utf8.substr(start, end - start));
    if (line.find_first_not_of(u" \t\u3000") != std::u16string::npos || end == std::string::npos) {
      if (line.size() > kShownLineCharacters) line = line.substr(0, kShownLineCharacters) + u"…";
      return unicode::ToUtf8(line);
    }
    start = end + 1;
  }
}

}  // namespace

std::optional<TextEncoding> TextEncodingNamed(const std::string& name) {
  const std::string lower = unicode::AsciiLowerCase(name);
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::Utf8;
  if (lower == "utf-16" || lower == "utf16") return TextEncoding::Utf16;
  if (lower == "gb18030" || lower == "gbk") return TextEncoding::Gb18030;
  return std::nullopt;
}

DecodedText DecodeText(std::string bytes, const std::string& shown, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return {Utf8Checked(std::move(bytes), shown), std::nullopt};
    case TextEncoding::Utf16: return {Utf8OfUtf16(bytes), std::nullopt};
    case TextEncoding::Gb18030: {
      if (auto utf8 = Utf8OfGb18030(bytes)) return {std::move(*utf8), std::nullopt};
      throw BadInput(messages::Say("recognition.not-gb18030", shown));
    }
    case TextEncoding::Detected: break;
  }
  if (unicode::HasUtf16ByteOrderMark(bytes) || !unicode::FirstMalformedUtf8(bytes))
    return {Utf8Checked(std::move(bytes), shown), std::nullopt};
  if (auto utf8 = Utf8OfGb18030(bytes); utf8 && LooksLikeText(unicode::FromUtf8(*utf8)))
    return {*utf8, messages::Say("recognition.read-as-gb18030", shown, FirstLine(*utf8))};
  return {Utf8Checked(std::move(bytes), shown), std::nullopt};  // says where the bytes stop being UTF-8
}

}  // namespace tools
