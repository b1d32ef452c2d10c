// What the tool says about the files and documents it reads and writes. Where a lower layer gave
// its own words (a Word file's fault, a file the system refused), the English form is those words
// as they were and the Chinese one puts them in a sentence of ours.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> InputMessages() {
  static constexpr Message kMessages[] = {
      {"input.none", "没有给出要排版的文书（见 --help）", "no INPUT document given (see --help)"},
      {"input.missing", "无法读取 {1}：没有这个文件", "cannot read {1}: no such file"},
      {"input.unreadable", "无法读取 {1}：{2}", "cannot read {1}: {2}"},
      {"input.directory", "无法读取 {1}：这是一个文件夹", "cannot read {1}: it is a directory"},
      {"input.fifo", "无法读取 {1}：这是一个命名管道（FIFO）", "cannot read {1}: it is a FIFO (named pipe)"},
      {"input.device", "无法读取 {1}：这是一个设备", "cannot read {1}: it is a character device"},
      {"input.block-device", "无法读取 {1}：这是一个块设备", "cannot read {1}: it is a block device"},
      {"input.socket", "无法读取 {1}：这是一个套接字", "cannot read {1}: it is a socket"},
      {"input.not-a-file", "无法读取 {1}：这不是普通文件", "cannot read {1}: it is not a regular file"},
      {"input.part-not-xml", "无法读取 {1}：其中的部件 {2} 不是格式正确的 XML（{3}）",
       "cannot read {1}: the part {2} is not well-formed XML ({3})"},
      {"input.copy-unwritable", "无法读取 {1}：无法在 {2} 中写入它的副本", "cannot read {1}: the copy in {2} could not be written"},
      {"input.pdf", "无法读取 {1}：PDF 只能作为输出；请给出生成它的 .docx（或 .doc、.rtf、.odt）文件",
       "cannot read {1}: a PDF is output only; give the .docx (or .doc, .rtf, .odt) it was made from"},
      {"input.too-large", "{1}：超过 {2} 个{3}；本系统最多打开 {2} 个", "{1}: more than {2} {3}; docmodel opens at most {2}"},
      {"input.unit-paragraphs", "段落", "paragraphs"},
      {"input.unit-characters", "字符", "characters"},
      {"input.no-text", "文书中没有文字", "the document holds no text"},
      {"file.failed", "文件读写失败：{1}", "{1}"},
      {"document.unusable", "这份 Word 文件无法使用：{1}", "{1}"},
      {"output.unwritable", "无法写入 {1}：{2}", "cannot write {1}: {2}"},
      {"output.is-input", "输出 {1} 就是输入的文书，导出会覆盖它；请换一个文件名",
       "OUTPUT {1} is the INPUT document; the dump would replace it, choose another name"},
      {"output.wps", "无法写入 {1}：LibreOffice 不能写 .wps；请写成 .docx、.doc 或 .pdf",
       "cannot write {1}: LibreOffice does not write .wps; write .docx, .doc or .pdf"},
      {"output.folder", "无法写入 {1}：无法建立文件夹 {2}：{3}", "cannot write {1}: cannot make the folder {2}: {3}"},
      {"output.preview", "无法把预览写到 {1}：{2}", "cannot write the preview to {1}: {2}"},
      {"output.scratch", "无法在 {1} 建立临时文件夹：{2}", "cannot make a temporary folder in {1}: {2}"},
      {"preview.title", "quorin-format 预览", "quorin-format preview"},
      {"preview.pages", "共 {1} 页", "{1} pages"},
      {"preview.page", "第 {1} 页", "page {1}"},
      {"preview.not-own-folder", "不是一个单独的文件夹", "not a folder of its own"},
      {"preview.not-a-directory", "不是文件夹", "not a directory"},
      {"preview.staging-in-the-way", "临时文件夹已被占用", "a staging folder is in the way"},
      {"preview.cannot-move-back", "无法把 {1} 从 {2} 移回：{3}", "cannot move {1} back from {2}: {3}"},
      {"office.not-a-program.reading", "读取 {1} 需要 LibreOffice，但 QUORIN_SOFFICE 所指的 {2} 不是程序",
       "reading {1} needs LibreOffice, but QUORIN_SOFFICE names {2}, which is not a program"},
      {"office.not-a-program.writing", "写入 {1} 需要 LibreOffice，但 QUORIN_SOFFICE 所指的 {2} 不是程序",
       "writing {1} needs LibreOffice, but QUORIN_SOFFICE names {2}, which is not a program"},
      {"office.not-a-program.writing-pdf", "从 {1} 生成 PDF 需要 LibreOffice，但 QUORIN_SOFFICE 所指的 {2} 不是程序",
       "writing PDF from {1} needs LibreOffice, but QUORIN_SOFFICE names {2}, which is not a program"},
      {"office.not-a-program.serving", "本服务需要 LibreOffice{1}，但 QUORIN_SOFFICE 所指的 {2} 不是程序",
       "the service needs LibreOffice{1}, but QUORIN_SOFFICE names {2}, which is not a program"},
      {"office.missing.serving", "本服务需要 LibreOffice{1}，本机没有安装（Debian：apt-get install libreoffice-writer-nogui）",
       "the service needs LibreOffice{1}, which is not installed (Debian: apt-get install libreoffice-writer-nogui)"},
      {"office.missing.reading", "读取 {1} 需要 LibreOffice，本机没有安装（Debian：apt-get install libreoffice-writer-nogui）",
       "reading {1} needs LibreOffice, which is not installed (Debian: apt-get install libreoffice-writer-nogui)"},
      {"office.missing.writing", "写入 {1} 需要 LibreOffice，本机没有安装（Debian：apt-get install libreoffice-writer-nogui）",
       "writing {1} needs LibreOffice, which is not installed (Debian: apt-get install libreoffice-writer-nogui)"},
      {"office.missing.writing-pdf", "从 {1} 生成 PDF 需要 LibreOffice，本机没有安装（Debian：apt-get install libreoffice-writer-nogui）",
       "writing PDF from {1} needs LibreOffice, which is not installed (Debian: apt-get install libreoffice-writer-nogui)"},
      {"office.settings", "无法在 {1} 中准备 LibreOffice 的设置", "cannot prepare LibreOffice's settings in {1}"},
      {"office.cannot-start", "无法启动 {1}：{2}", "cannot start {1}: {2}"},
      {"office.too-slow", "LibreOffice 未能在 {2} 秒内转换 {1}", "LibreOffice did not convert {1} within {2} s"},
      {"office.failed", "LibreOffice 无法把 {1} 转换为 {2}", "LibreOffice could not convert {1} to {2}"},
      {"office.failed-said", "LibreOffice 无法把 {1} 转换为 {2}（它的提示：{3}）",
       "LibreOffice could not convert {1} to {2} (it said: {3})"},
  };
  return kMessages;
}

}  // namespace messages
