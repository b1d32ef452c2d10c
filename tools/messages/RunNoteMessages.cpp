// What a run did to the document that the clerk should hear of.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> RunNoteMessages() {
  static constexpr Message kMessages[] = {
      {"run.revisions-accepted", "已接受文件中的修订：插入 {1} 处，删除 {2} 处", "accepted the file's tracked changes: {1} insertions, {2} deletions"},
      {"run.numbers-dropped", "{1} 个段落换用新样式后不再有原样式给的编号（Word 也是如此）",
       "{1} paragraphs lost the list numbers their old style gave them when restyled (as in Word)"},
  };
  return kMessages;
}

}  // namespace messages
