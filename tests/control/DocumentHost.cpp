#include "DocumentHost.h"

#include <stdexcept>

#include "automation/WordDispIds.h"
#include "control/ControlDispIds.h"
#include "params/BuiltinParameters.h"
#include "params/TextConventions.h"
#include "unicode/Utf.h"

namespace control::test {

using automation::AutomationObject;
using automation::Variant;

std::u16string SegInfo(const std::vector<Segment>& segments) {
  std::u16string text;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    if (i > 0) text += params::RecordSeparator;
    const std::u16string fields[] = {unicode::FromUtf8(std::to_string(i)), s.text, s.kind, s.target.value_or(s.text),
                                     s.variant, s.mark};
    for (std::size_t f = 0; f < std::size(fields); ++f) {
      if (f > 0) text += params::FieldSeparator;
      text += fields[f];
    }
  }
  return text;
}

std::vector<std::u16string> Texts(const std::vector<Segment>& segments) {
  std::vector<std::u16string> texts;
  for (const auto& s : segments) texts.push_back(s.text);
  return texts;
}

DocumentHost::DocumentHost(docmodel::HostProfile profile, const std::vector<Segment>& segments)
    : segments(segments), processor(profile), document(processor.OpenDocument(Texts(segments))) {}

Variant DocumentHost::SetWordStyle(std::u16string otherinfo) const {
  return host.ctrl.Call<Variant>(method::kSetWordStyle,
                                 {document.AsArgument(), Variant::Text(SegInfo(segments)),
                                  Variant::Text(params::DefaultStyleList()), Variant::Text(params::DefaultPageList()),
                                  Variant::Text(std::move(otherinfo))});
}

Variant DocumentHost::ExecWordStyle() const {
  return host.ctrl.Call<Variant>(method::kExecWordStyle, {document.AsArgument(), Variant::Text(SegInfo(segments))});
}

Variant DocumentHost::SetWordStyleParams(std::u16string otherinfo) const {
  return host.ctrl.Call<Variant>(method::kSetWordStyleParams,
                                 {Variant::Text(params::DefaultStyleList()), Variant::Text(params::DefaultPageList()),
                                  Variant::Text(std::move(otherinfo))});
}

void DocumentHost::BoldEverything() {
  const auto paragraphs = document.Get<AutomationObject>(automation::disp::document::Paragraphs);
  const auto count = paragraphs.Get<std::int32_t>(automation::disp::paragraphs::Count);
  for (std::int32_t i = 1; i <= count; ++i) {
    const auto range = paragraphs.Call<AutomationObject>(automation::disp::paragraphs::Item, {Variant::I4(i)})
                           .Get<AutomationObject>(automation::disp::paragraph::Range);
    range.Get<AutomationObject>(automation::disp::range::Font).Put(automation::disp::font::Bold, Variant::I4(1));
  }
  processor.Journal().Clear();
}

std::vector<int> DocumentHost::BoldPerParagraph() const {
  std::vector<int> bold;
  const auto view = View();
  for (int i = 1; i <= view.ParagraphCount(); ++i) bold.push_back(view.Paragraph(i).font.bold != 0 ? 1 : 0);
  return bold;
}

std::size_t CallNumberOf(const docmodel::CallJournal& journal, std::u16string_view object, std::u16string_view member) {
  const auto& calls = journal.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].object == object && calls[i].member == member) return i + 1;
  }
  throw std::logic_error("the journal holds no such call");
}

}  // namespace control::test
