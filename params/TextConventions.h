#pragma once
// The separators of the four parameter strings, the split operation and the lenient number
// readings applied where a stored text value is used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace params {

inline constexpr std::u16string_view RecordSeparator = u"\u25B2";  // ▲
inline constexpr std::u16string_view FieldSeparator = u"\u25BC";   // ▼
inline constexpr std::u16string_view ValueSeparator = u"|";
inline constexpr std::u16string_view ListSeparator = u";";
inline constexpr std::u16string_view NameJoiner = u"_";
inline constexpr std::u16string_view ParagraphMark = u"\r";
// Prefix of every style and bookmark name the control creates, compared on the first six characters.
inline constexpr std::u16string_view NamePrefix = u"quorin";

// True for the characters the platform's wide-character classification calls space:
// U+0009..U+000D, U+0020, U+00A0 and, above U+00FF, the Unicode space separators.
bool IsWhiteSpace(char16_t c);

// Trims white space from both ends (trailing first), then cuts at every occurrence of
// `separator`. Always at least one piece; pieces themselves are not trimmed.
std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view separator);
// The same pieces as views into `text`, for a long text whose pieces need not be copied.
std::vector<std::u16string_view> SplitTextViews(std::u16string_view text, std::u16string_view separator);
// The same views put into `pieces` (emptied first), so that a caller splitting many texts in turn
// reuses one vector.
void SplitTextViews(std::u16string_view text, std::u16string_view separator, std::vector<std::u16string_view>& pieces);

// Leading white space, optional sign, decimal digits; the rest is ignored. No digits gives 0;
// values outside 32 bits give the nearest limit.
std::int32_t ReadInteger(std::u16string_view text);

// Leading white space, optional sign, digits, optional "." fraction and exponent, in the C locale
// whatever the process locale is. No number gives 0.0.
double ReadReal(std::u16string_view text);

// `value` in decimal: a minus sign when negative, no leading zeros.
std::u16string DecimalText(std::int64_t value);

// True when the first six characters of `name` equal NamePrefix exactly (case-sensitive).
bool HasNamePrefix(std::u16string_view name);

}  // namespace params
