// What a batch says about each of its inputs and about the whole run, and what a run stopped by
// a signal says.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> BatchAccountMessages() {
  static constexpr Message kMessages[] = {
      {"batch.skipped-name", "{1}：按名称不是判决书文件，已跳过", "{1}: not a judgment file by its name; skipped"},
      {"batch.kept", "{1} 比输入新，已保留", "{1} is newer than its input; kept"},
      {"batch.not-done", "未完成：批处理被 {1} 中止", "not done: the batch was stopped by {1}"},
      {"batch.stopped", "收到 {1}，已停止：{2} 个已完成，{3} 个未完成",
       "stopped by {1}: {2} finished, {3} not done"},
      {"run.stopped", "收到 {1}，已停止，没有写出文件", "stopped by {1}; nothing was written"},
      {"batch.no-files", "INPUT 中没有文件", "no file among the INPUTs"},
  };
  return kMessages;
}

}  // namespace messages
