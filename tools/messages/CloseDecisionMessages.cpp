// What the tool, the batch and the service say of a page decision that one body line more or
// less of room on the deciding page would turn: the page to check in Word.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> CloseDecisionMessages() {
  static constexpr Message kMessages[] = {
      {"close.note.more", "第 {1} 页：若 Word 在该页多排一行，“此页无正文”的判断就会不同，请在 Word 中核对该页。",
       "page {1}: if Word fits one line more on this page, the blank-page note would be decided otherwise; check this page in Word."},
      {"close.note.less", "第 {1} 页：若 Word 在该页少排一行，“此页无正文”的判断就会不同，请在 Word 中核对该页。",
       "page {1}: if Word fits one line less on this page, the blank-page note would be decided otherwise; check this page in Word."},
      {"close.note.either", "第 {1} 页：若 Word 在该页多排或少排一行，“此页无正文”的判断就会不同，请在 Word 中核对该页。",
       "page {1}: if Word fits one line more or less on this page, the blank-page note would be decided otherwise; check this page in Word."},
      {"close.fitting.more", "第 {1} 页：若 Word 在该页多排一行，末页紧缩就会采取不同的步骤，请在 Word 中核对该页。",
       "page {1}: if Word fits one line more on this page, the last-page fitting would take other steps; check this page in Word."},
      {"close.fitting.less", "第 {1} 页：若 Word 在该页少排一行，末页紧缩就会采取不同的步骤，请在 Word 中核对该页。",
       "page {1}: if Word fits one line less on this page, the last-page fitting would take other steps; check this page in Word."},
      {"close.fitting.either", "第 {1} 页：若 Word 在该页多排或少排一行，末页紧缩就会采取不同的步骤，请在 Word 中核对该页。",
       "page {1}: if Word fits one line more or less on this page, the last-page fitting would take other steps; check this page in Word."},
      {"close.batch", "{1} 个文件的分页判断只差一行，请在 Word 中核对（见报告中的 closeDecisions）。",
       "files with a page decision one line from turning: {1}; check them in Word (closeDecisions in the report)."},
  };
  return kMessages;
}

}  // namespace messages
