#include "docmodel/objects/CallJournal.h"

#include "unicode/Utf.h"

namespace docmodel {

void CallJournal::Record(CallRecord record) {
  if (recording_) calls_.push_back(std::move(record));
}

std::vector<CallRecord> CallJournal::Of(std::u16string_view object, std::u16string_view member) const {
  std::vector<CallRecord> result;
  for (const auto& call : calls_)
    if (call.object == object && call.member == member) result.push_back(call);
  return result;
}

std::string CallJournal::Describe() const {
  std::string text;
  for (const auto& call : calls_) {
    text += unicode::ToUtf8(call.object) + "." + unicode::ToUtf8(call.member) + " " + automation::InvokeKindName(call.kind) + "(";
    for (std::size_t i = 0; i < call.argumentTypes.size(); ++i) {
      if (i) text += ", ";
      text += call.argumentTypes[i];
      const auto& value = call.arguments[i].Dereferenced();
      if (value.Type() != automation::VariantType::Object && value.Type() != automation::VariantType::Empty)
        text.append(" ").append(unicode::ToUtf8(value.ToText()));
    }
    text += ")";
    if (call.failed) text += " failed";
    text += "\n";
  }
  return text;
}

}  // namespace docmodel
