// The kinds of paragraph by the names courts use for the parts of a judgment; the identifiers
// stay the values the parameter strings and the segment list carry.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> KindNames() {
  static constexpr Message kNames[] = {
      {"kind.CountryName", "国名", "Country name"},
      {"kind.CourtName", "法院名称", "Court name"},
      {"kind.WritName", "文书名称", "Document title"},
      {"kind.CaseNum", "案号", "Case number"},
      {"kind.ManInfo", "当事人信息", "Parties"},
      {"kind.WritContent", "正文", "Body text"},
      {"kind.Judge", "审判人员", "Judges"},
      {"kind.Date", "日期", "Date"},
      {"kind.Clerk", "书记员", "Clerk"},
      {"kind.Other", "其他", "Other"},
      {"kind.Attach", "附件", "Attachment"},
  };
  return kNames;
}

}  // namespace messages
