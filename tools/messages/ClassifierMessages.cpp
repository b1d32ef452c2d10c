// What --show-segments --why says of each paragraph: the features of its line that counted for its
// kind (tools/classifier/SegmentRules.h), and the words around them.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> ClassifierMessages() {
  static constexpr Message kMessages[] = {
      {"feature.country", "国名", "country name"},
      {"feature.court-name", "法院名称", "court's name"},
      {"feature.title", "文书名称", "document title"},
      {"feature.case-number", "案号", "case number"},
      {"feature.party-role", "诉讼地位开头", "opens with a party's role"},
      {"feature.shared-representative", "共同代理人", "representative several parties share"},
      {"feature.labelled-particulars", "称谓与身份事项", "a label and a party's particulars"},
      {"feature.particulars-continued", "接续身份事项", "carries on a party's particulars"},
      {"feature.role-opens-sentence", "诉讼地位开头的叙述", "a role opening a sentence"},
      {"feature.body-words", "正文用语", "the body's words"},
      {"feature.judge", "审判人员署名", "judge's signature"},
      {"feature.date", "日期", "date"},
      {"feature.clerk", "书记员署名", "clerk's signature"},
      {"feature.seal-or-copy-note", "院印或核对附注", "seal or copy note"},
      {"feature.court-signature", "法院署名", "court's signature"},
      {"feature.attachment-cue", "附件标记", "attachment cue"},
      {"feature.clauses", "句中标点", "punctuation inside"},
      {"feature.long-line", "长行", "long line"},
      {"feature.full-stop", "句号结尾", "ends with a full stop"},
      {"feature.every-line", "每行", "every line"},
      {"segments.kind", "类型", "kind"},
      {"segments.variant", "变体", "variant"},
      {"segments.mark", "标记", "mark"},
      {"segments.text", "文本", "text"},
      {"segments.kept", "（原样保留）", "(kept as it stands)"},
      {"segments.blank", "（空段：删除）", "(blank: removed)"},
      {"why.score", "得分", "score"},
      {"why.why", "依据", "why"},
      {"why.reason", "{1}：{2}", "{1}: {2}"},
      {"why.weight", "{1} {2}", "{1} {2}"},
      {"why.and", "{1}，{2}", "{1}, {2}"},
      {"why.no-features", "无特征", "no features"},
      {"why.by-context", "{1}；随所在部分", "{1}; decided by its block"},
      {"why.no-part", "不属任何部分", "in no part"},
      {"why.given-list", "--why：分段列表由 --seginfo 给出，没有可显示的依据",
       "--why: the segment list was given (--seginfo), so it has no reasons to show"},
  };
  return kMessages;
}

}  // namespace messages
