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
  };
  return kMessages;
}

}  // namespace messages
