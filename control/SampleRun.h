#pragma once
// What GetVersion's sample run opens: the word processor's ProgID and the sample document's path.

#include <string_view>

namespace control::sample {

inline constexpr std::u16string_view kApplicationProgId = u"Word.application";
inline constexpr std::u16string_view kDocumentPath = u"D:\\1.doc";

}  // namespace control::sample
