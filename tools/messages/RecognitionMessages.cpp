// What the tool says about the documents it is given and the files it writes: what a file is by
// its bytes, its encoding, its size, and the formats it can be written in.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> RecognitionMessages() {
  static constexpr Message kMessages[] = {
      {"recognition.standard-input", "标准输入", "standard input"},
      {"recognition.name-differs", "{1} 的名称表明是 {2} 文件，实际是 {3} 文件；按实际类型读取",
       "{1} is named as a {2} file but is a {3} file; read as what it is"},
      {"recognition.not-that-kind", "无法读取 {1}：名称表明是 {2} 文件，但内容不是", "cannot read {1}: it is named as a {2} file, but its bytes are not one"},
      {"recognition.pdf", "无法读取 {1}：PDF 只能输出，不能读入；请给出生成它的 .docx（或 .doc、.rtf、.odt）",
       "cannot read {1}: a PDF is output only; give the .docx (or .doc, .rtf, .odt) it was made from"},
      {"recognition.macros", "无法读取 {1}：带宏的 Word 文件（.docm）不是判决书文件；请另存为 .docx",
       "cannot read {1}: a Word file with macros (.docm) is not a judgment file; save it as .docx"},
      {"recognition.unknown-kind", "无法读取 {1}：不是文本、Word、.doc、.wps、.rtf 或 .odt 文件",
       "cannot read {1}: it is not text, a Word file, .doc, .wps, .rtf or .odt"},
      {"recognition.too-large", "无法读取 {1}：有 {2} 字节，超过 docmodel 能打开的文本上限 {3} 字节",
       "cannot read {1}: {2} bytes, more than the {3} bytes of text docmodel opens"},
      {"recognition.read-as-gb18030", "{1} 不是 UTF-8 文本，已按 GB18030 读取；第一行为“{2}”（不对时用 --encoding 指定编码）",
       "{1} is not UTF-8 text; read as GB18030, its first line is \"{2}\" (--encoding names another)"},
      {"recognition.not-gb18030", "{1} 不是 GB18030 文本", "{1} is not GB18030 text"},
      {"option.encoding-unknown", "--encoding 的取值为 utf-8、utf-16 或 gb18030，不能是“{1}”",
       "--encoding takes utf-8, utf-16 or gb18030, not \"{1}\""},
      {"output.to-unknown", "--to 的取值为 {2}，不能是“{1}”", "--to takes one of {2}, not \"{1}\""},
      {"output.to-unknown-did-you-mean", "--to 的取值为 {3}，不能是“{1}”；是否要用 {2}？",
       "--to takes one of {3}, not \"{1}\": did you mean {2}?"},
      {"output.to-without-output", "--to 指定 -o 写出的格式；请同时给出 -o OUTPUT（- 为标准输出）",
       "--to names the format -o writes; give -o OUTPUT too (- for standard output)"},
      {"output.extension-unknown", "无法写出 {1}：本工具不写 {2} 文件；可写 {3}（或用 --to 指定格式）",
       "cannot write {1}: the tool does not write {2} files; it writes {3} (or name one with --to)"},
      {"output.terminal", "不把 {1} 文件写到终端；请用 -o 给出文件，或把标准输出重定向到文件",
       "a {1} file is not written to a terminal; give -o FILE or redirect standard output"},
  };
  return kMessages;
}

}  // namespace messages
