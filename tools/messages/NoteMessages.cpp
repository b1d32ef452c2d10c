// What a Word file held that the embedded word processor does not keep, said as a clerk needs it:
// what was not kept, and whether it changes the formatted judgment. The technical form (the XML
// element) stays in the batch report and under --verbose.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> NoteMessages() {
  static constexpr Message kMessages[] = {
      {"note.paragraph-setting", "原文段落的“{1}”设置未保留；排版会按标准重新设置每个段落，不影响结果",
       "the paragraphs' setting \"{1}\" was not kept; formatting sets every paragraph anew, so the result is the same"},
      {"note.character-setting", "原文文字的“{1}”设置未保留；带有这种设置的文字外观可能略有不同，请核对",
       "the characters' setting \"{1}\" was not kept; text that had it may look slightly different: check it"},
      {"note.list-numbers", "“{1}”格式的编号显示为 1、2、3；请核对带编号的段落",
       "list numbers in the format \"{1}\" are shown as 1, 2, 3: check the numbered paragraphs"},
      {"note.theme-fonts", "未指明字体的主题文字改用已命名的字体，一般不影响结果",
       "theme fonts the theme does not name were replaced by the named fonts; this rarely changes the result"},
      {"note.underline", "“{1}”样式的下划线显示为单线，请核对", "underlines in the style \"{1}\" are shown as a single line: check them"},
      {"note.superscript", "上标文字显示为普通文字（如注释序号），请核对", "superscript is shown as ordinary text (note numbers, for instance): check it"},
      {"note.tags", "文字上的标记未保留，文字本身不变，不影响结果", "tags on text were not kept; the text itself is, so the result is the same"},
      {"note.content-controls", "内容控件未保留，其中的文字保留，不影响结果",
       "content controls were not kept; their text is, so the result is the same"},
      {"note.missing-style", "使用缺失样式“{1}”的段落改用默认样式；排版会重新设置样式，不影响结果",
       "paragraphs of the missing style \"{1}\" were given the default style; formatting styles them anew, so the result is the same"},
      {"note.hidden-bookmarks", "隐藏书签（如“{1}”）未保留，不影响结果", "hidden bookmarks (such as \"{1}\") were not kept; the result is the same"},
      {"note.header-bookmarks", "页眉页脚中的书签未保留，不影响结果", "bookmarks in headers and footers were not kept; the result is the same"},
      {"note.unkept", "原文的一部分未保留：{1}", "not kept: {1}"},
      // The settings of a Word file's paragraphs and characters that files commonly carry.
      {"setting.suppressAutoHyphens", "不自动断字", "no automatic hyphenation"},
      {"setting.autoSpaceDE", "中西文之间自动加空", "space between Asian and Latin text"},
      {"setting.autoSpaceDN", "中文与数字之间自动加空", "space between Asian text and numbers"},
      {"setting.kinsoku", "中文换行规则", "Asian line-breaking rules"},
      {"setting.wordWrap", "西文单词换行", "Latin word wrap"},
      {"setting.overflowPunct", "允许标点溢出边界", "punctuation beyond the margin"},
      {"setting.topLinePunct", "行首标点压缩", "compressed punctuation at line starts"},
      {"setting.snapToGrid", "对齐文档网格", "snap to the document grid"},
      {"setting.textAlignment", "字符垂直对齐", "vertical character alignment"},
      {"setting.adjustRightInd", "自动调整右缩进", "automatic right indent"},
      {"setting.mirrorIndents", "对称缩进", "mirrored indents"},
      {"setting.lang", "语言", "language"},
      {"setting.noProof", "不检查拼写和语法", "no proofing"},
      {"setting.webHidden", "网页中隐藏", "hidden on the web"},
  };
  return kMessages;
}

}  // namespace messages
