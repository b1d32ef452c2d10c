#include "docmodel/store/WordBuiltInStyles.h"

#include <array>

#include "unicode/AsciiCase.h"

namespace docmodel {
namespace {

// Word's WdBuiltinStyle constants and the names of those styles in Word's files and in Chinese
// Word (Word 2010 and later).
constexpr std::array<WordBuiltInStyle, 41> kStyles = {{
    {-1, u"Normal", u"正文"},
    {-2, u"heading 1", u"标题 1"},          {-3, u"heading 2", u"标题 2"},     {-4, u"heading 3", u"标题 3"},
    {-5, u"heading 4", u"标题 4"},          {-6, u"heading 5", u"标题 5"},     {-7, u"heading 6", u"标题 6"},
    {-8, u"heading 7", u"标题 7"},          {-9, u"heading 8", u"标题 8"},     {-10, u"heading 9", u"标题 9"},
    {-20, u"toc 1", u"目录 1"},             {-21, u"toc 2", u"目录 2"},        {-22, u"toc 3", u"目录 3"},
    {-23, u"toc 4", u"目录 4"},             {-24, u"toc 5", u"目录 5"},        {-25, u"toc 6", u"目录 6"},
    {-26, u"toc 7", u"目录 7"},             {-27, u"toc 8", u"目录 8"},        {-28, u"toc 9", u"目录 9"},
    {-29, u"Normal Indent", u"正文缩进"},   {-30, u"footnote text", u"脚注文本"}, {-31, u"annotation text", u"批注文字"},
    {-32, u"header", u"页眉"},              {-33, u"footer", u"页脚"},          {-34, u"index heading", u"索引标题"},
    {-35, u"caption", u"题注"},             {-39, u"footnote reference", u"脚注引用"},
    {-40, u"annotation reference", u"批注引用"}, {-41, u"line number", u"行号"}, {-42, u"page number", u"页码"},
    {-43, u"endnote reference", u"尾注引用"}, {-44, u"endnote text", u"尾注文本"},
    {-63, u"Title", u"标题"},               {-64, u"Closing", u"结束语"},      {-65, u"Signature", u"签名"},
    {-66, u"Default Paragraph Font", u"默认段落字体"}, {-67, u"Body Text", u"正文文本"},
    {-75, u"Subtitle", u"副标题"},          {-86, u"Hyperlink", u"超链接"},     {-155, u"Table Grid", u"网格型"},
    {-180, u"List Paragraph", u"列出段落"},
}};

}  // namespace

std::optional<WordBuiltInStyle> BuiltInStyleNumbered(int number) {
  for (const auto& style : kStyles)
    if (style.number == number) return style;
  return std::nullopt;
}

std::optional<WordBuiltInStyle> BuiltInStyleNamed(std::u16string_view name) {
  for (const auto& style : kStyles)
    if (unicode::EqualsIgnoringAsciiCase(style.english, name) || style.chinese == name) return style;
  return std::nullopt;
}

}  // namespace docmodel
