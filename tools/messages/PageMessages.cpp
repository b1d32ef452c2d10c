// The words of the clerk's web page; the page asks the service for them in its reader's language
// (GET /messages) and puts them where its elements name an id (data-say="page.…").
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> PageMessages() {
  static constexpr Message kMessages[] = {
      {"page.title", "判决书排版", "Judgment formatting"},
      {"page.intro", "选择或拖入一份判决书（.docx、.doc、.wps、.rtf、.odt 或文本），核对每个段落的类别，再下载排好的文书。",
       "Choose or drop a judgment (.docx, .doc, .wps, .rtf, .odt or text), check the kind of each paragraph, and download the formatted document."},
      {"page.drop", "把判决书拖到这里，或", "Drop a judgment here, or"},
      {"page.choose", "选择文件", "choose a file"},
      {"page.host", "文字处理软件", "Word processor"},
      {"page.profile", "排版标准", "Formatting standard"},
      {"page.profile-built-in", "内置标准", "built-in standard"},
      {"page.language", "English", "中文"},
      {"page.no-document", "还没有文书。", "No document yet."},
      {"page.paragraphs", "段落", "Paragraphs"},
      {"page.column-number", "序号", "#"},
      {"page.column-kind", "类别", "kind"},
      {"page.column-text", "内容", "text"},
      {"page.removed", "（删除）", "(removed)"},
      {"page.download-docx", "下载 Word 文件（.docx）", "Download .docx"},
      {"page.download-pdf", "下载 PDF", "Download PDF"},
      {"page.pages", "页面", "Pages"},
      {"page.page-picture", "第 {1} 页，点击放大", "page {1}, click to enlarge"},
      {"page.close", "关闭", "Close"},
      {"page.formatting", "正在排版…", "Formatting…"},
      {"page.reading", "正在读取 {1}…", "Reading {1}…"},
      {"page.summary", "{1} 个段落，共 {2} 页", "{1} paragraphs on {2} pages"},
      {"page.summary-note", "{1} 个段落，共 {2} 页，含空白页说明", "{1} paragraphs on {2} pages, blank-page note"},
      {"page.formatted", "已排版 {1}：共 {2} 页。", "Formatted {1}: {2} pages."},
      {"page.notes", "请留意：{1}", "Notes: {1}"},
      {"page.cannot-format", "无法排版：{1}", "Cannot format: {1}"},
      {"page.cannot-read", "无法读取 {1}：{2}", "Cannot read {1}: {2}"},
      {"page.making", "正在生成 {1}…", "Making the {1}…"},
      {"page.downloaded", "已下载 {1}（{2} 字节）。", "Downloaded {1} ({2} bytes)."},
      {"page.cannot-make", "无法生成 {1}：{2}", "Cannot make the {1}: {2}"},
  };
  return kMessages;
}

}  // namespace messages
