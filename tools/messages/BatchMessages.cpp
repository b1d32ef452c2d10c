// What the batch says: its plan of files and folders, its progress and its closing line.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> BatchMessages() {
  static constexpr Message kMessages[] = {
      {"batch.no-documents", "输入中没有 .txt 或 .docx 文件", "no .txt or .docx file among the INPUTs"},
      {"batch.folder-unreadable", "无法读取文件夹 {1}：{2}", "cannot read the folder {1}: {2}"},
      {"batch.seginfo", "--seginfo 是单份文书的段落列表；批量排版会逐个文件自动分类",
       "--seginfo gives the list of one document; a batch classifies each file"},
      {"batch.single-run-options", "--dump、--preview 和 --show-segments 只用于单个输入；批量排版把文件写到 -o 文件夹/",
       "--dump, --preview and --show-segments take one INPUT; a batch writes its files to -o FOLDER/"},
      {"batch.same-output", "{1} 和 {2} 都会写到 {3}；请给它们各自的文件夹",
       "{1} and {2} would both be written to {3}; give them folders of their own"},
      {"batch.needs-folder", "多个输入需要用 -o 文件夹/ 指定排版结果的位置（见 --help）",
       "several INPUTs need -o FOLDER/ for the formatted files (see --help)"},
      {"batch.folder-slash", "-o {1}：批量排版写入文件夹；请在名称末尾加 /（{1}/）",
       "-o {1}: a batch writes into a folder; name it with a trailing / ({1}/)"},
      {"batch.output-is-file", "-o {1} 是一个文件；批量排版写入文件夹", "-o {1} is a file; a batch writes into a folder"},
      {"batch.wrote-report", "已写入报告 {1}", "wrote the report {1}"},
      {"batch.failed-file", "{1}：{2}", "{1}: {2}"},
      {"batch.progress", "{1}/{2} 个文件，{3} 个失败，每秒 {4} 个", "{1}/{2} files, {3} failed, {4} files/s"},
      {"batch.done", "已排版 {1} 个文件中的 {2} 个{5}，用时 {3} 秒（每秒 {4} 个）", "formatted {2} of {1} files{5} in {3} s ({4} files/s)"},
      {"batch.counts", "（{1}）", " ({1})"},
      {"batch.count-separator", "，", ", "},
      {"batch.count-failed", "{1} 个失败", "{1} failed"},
      {"batch.count-skipped", "{1} 个跳过", "{1} skipped"},
      {"batch.count-kept", "{1} 个保留", "{1} kept"},
      {"batch.count-not-done", "{1} 个未完成", "{1} not done"},
  };
  return kMessages;
}

}  // namespace messages
