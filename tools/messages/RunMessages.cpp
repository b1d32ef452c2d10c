// What the tool says about a formatting run: its parameters, its segment list, what it wrote, and
// the notes a clerk reads after it.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> RunMessages() {
  static constexpr Message kMessages[] = {
      {"run.failed", "排版未能完成：{1}", "the formatting run failed: {1}"},
      {"run.wrote", "已写入 {1}", "wrote {1}"},
      {"run.wrote-stdout", "已写到标准输出", "wrote to standard output"},
      {"run.wrote-preview", "已写出 {1} 页的预览：{2}", "wrote the preview of {1} pages: {2}"},
      {"run.formatted", "已排版：{1} 个段落，共 {2} 页", "formatted {1} paragraphs on {2} pages"},
      {"run.note", "注意：{1}", "note: {1}"},
      {"run.warning", "警告：{1}", "warning: {1}"},
      {"run.unkept", "{1}：未保留：{2}", "{1}: not kept: {2}"},
      {"run.message-box", "控件弹出了提示“{1}”", "the control showed the message \"{1}\""},
      {"params.malformed", "参数串有误：{1}", "{1}"},
      {"params.command-usage", "params 需要 styleinfo、pageinfo、otherinfo 之一，或 --profile 文件",
       "params takes one of styleinfo, pageinfo, otherinfo, or --profile FILE [--strings]"},
      {"params.command-unknown", "params 只接受 styleinfo、pageinfo 或 otherinfo，而不是“{1}”",
       "params takes styleinfo, pageinfo or otherinfo, not \"{1}\""},
      {"segments.count-one", "seginfo：段落列表只有 {1} 条记录，文书却有 {2} 个段落；每个段落需要一条记录",
       "seginfo: the segment list has {1} record for {2} paragraphs; it needs one record per paragraph"},
      {"segments.count", "seginfo：段落列表有 {1} 条记录，文书却有 {2} 个段落；每个段落需要一条记录",
       "seginfo: the segment list has {1} records for {2} paragraphs; it needs one record per paragraph"},
      {"segments.uncarriable", "第 {1} 段含有“{2}”，段落列表无法携带这个字符",
       "paragraph {1} holds \"{2}\", which a segment list cannot carry"},
      {"segments.kind-unstyled",
       "seginfo 第 {1} 条记录：类别“{2}”在样式参数中没有样式，该段落不设样式",
       "seginfo record {1}: kind \"{2}\" has no style in the style parameters; its paragraph stays unstyled"},
      {"segments.kind-unstyled-did-you-mean",
       "seginfo 第 {1} 条记录：类别“{2}”在样式参数中没有样式，该段落不设样式（是否要用“{3}”？）",
       "seginfo record {1}: kind \"{2}\" has no style in the style parameters; its paragraph stays unstyled (did you mean \"{3}\"?)"},
      {"segments.strict", "--strict：{1}", "--strict: {1}"},
      {"option.host", "--host 只接受 word 或 wps，而不是“{1}”", "--host takes word or wps, not \"{1}\""},
      {"option.jobs", "--jobs 需要从 1 起的整数，而不是“{1}”", "--jobs takes a whole number from 1, not \"{1}\""},
      {"pages.unknown-option", "pages：没有选项 {1}（pages 文件 [--json]）", "pages: unknown option {1} (pages FILE [--json])"},
      {"pages.two-files", "pages 只接受一个文件，而不是“{1}”和“{2}”", "pages takes one FILE, not \"{1}\" and \"{2}\""},
      {"pages.no-file", "pages 需要一个文件：quorin-format pages judgment.docx [--json]",
       "pages takes a FILE: quorin-format pages judgment.docx [--json]"},
      {"serve.no-self", "serve：找不到 quorin-format 所在的文件夹（/proc/self/exe）：{1}",
       "serve: cannot find the folder of quorin-format (/proc/self/exe): {1}"},
      {"serve.cannot-start", "serve：无法启动 {1}：{2}", "serve: cannot start {1}: {2}"},
  };
  return kMessages;
}

}  // namespace messages
