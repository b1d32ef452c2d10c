#pragma once
// Word's built-in styles by the numbers of WdBuiltinStyle, with the name Word writes in files (its
// English name, which Word accepts in every language version) and the name Chinese Word shows.
// A script names a built-in style by any of the three.

#include <optional>
#include <string_view>

namespace docmodel {

struct WordBuiltInStyle {
  int number;                  // WdBuiltinStyle: wdStyleNormal -1, wdStyleHeading1 -2, …
  std::u16string_view english; // "Normal", "heading 1", "header"
  std::u16string_view chinese; // 正文, 标题 1, 页眉
};

std::optional<WordBuiltInStyle> BuiltInStyleNumbered(int number);
// By its English or Chinese name, ignoring ASCII case.
std::optional<WordBuiltInStyle> BuiltInStyleNamed(std::u16string_view name);

}  // namespace docmodel
