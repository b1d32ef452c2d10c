// What the command line says about its options and its own failures.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> ToolMessages() {
  static constexpr Message kMessages[] = {
      {"tool.failed", "quorin-format：{1}", "quorin-format: {1}"},
      {"option.needs-value", "选项 {1} 需要一个值（见 {2}）", "{1} needs a value (see {2})"},
      {"option.unknown", "没有选项 {1}（见 {2}）", "unknown option {1} (see {2})"},
      {"option.unknown-did-you-mean", "没有选项 {1}，是否要用 {2}？（见 {3}）", "unknown option {1}: did you mean {2}? (see {3})"},
      {"option.not-read", "命令行有误：{1}（见 {2}）", "{1} (see {2})"},
      {"report.is-folder", "--report {1} 是一个文件夹，请给出报告文件的名字", "--report {1} is a folder; name the report's file"},
      {"report.is-input", "--report {1} 就是输入文件 {2}，报告会覆盖它，请换一个名字",
       "--report {1} is the INPUT {2}; the report would replace it, choose another name"},
      {"report.is-output", "--report {1} 是 {2} 排版后写入的位置，请换一个名字", "--report {1} is where {2} is written; choose another name"},
      {"report.is-parameters", "--report {1} 就是参数文件 {2}，请换一个名字", "--report {1} is the parameter file {2}; choose another name"},
  };
  return kMessages;
}

}  // namespace messages
