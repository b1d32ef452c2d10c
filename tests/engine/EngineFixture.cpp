#include "EngineFixture.h"

#include <string>

#include "automation/WordDispIds.h"
#include "engine/DocumentRange.h"
#include "engine/PrepareSegmentParagraphs.h"
#include "tests/support/DocFixture.h"
#include "tests/support/Segments.h"

namespace engine::test {

using automation::Variant;

namespace {

std::u16string DefaultText(const Row& row, std::size_t position) {
  const auto number = std::to_string(position);
  return row.kind + u" " + std::u16string(number.begin(), number.end());
}

std::vector<std::u16string> ParagraphTexts(const std::vector<Row>& rows) {
  std::vector<std::u16string> texts;
  for (std::size_t i = 0; i < rows.size(); ++i) texts.push_back(rows[i].text.value_or(DefaultText(rows[i], i)));
  return texts;
}

}  // namespace

params::SegmentTable Segments(const std::vector<Row>& rows) {
  params::SegmentTable table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::u16string text = row.text.value_or(DefaultText(row, i));
    const int position = static_cast<int>(i);
    testsupport::AddSegment(table, position, row.kind, text, row.target.value_or(text), row.variant, row.mark);
  }
  return table;
}

EngineFixture::EngineFixture(HostKind host, std::vector<std::u16string> paragraphs)
    : host(host), processor(testsupport::ProfileOf(host)), document(processor.OpenDocument(paragraphs)) {}

EngineFixture::EngineFixture(HostKind host, std::string_view notation) : EngineFixture(host, docfixture::Paragraphs(notation)) {}

EngineFixture::EngineFixture(HostKind host, const std::vector<Row>& rows)
    : host(host),
      processor(testsupport::ProfileOf(host)),
      segments(Segments(rows)),
      document(processor.OpenDocument(ParagraphTexts(rows))) {}

std::vector<std::u16string> EngineFixture::Texts() const {
  std::vector<std::u16string> texts;
  const auto view = View();
  for (int n = 1; n <= view.ParagraphCount(); ++n) texts.push_back(view.Paragraph(n).text);
  return texts;
}

std::vector<std::u16string> EngineFixture::Styles() const {
  std::vector<std::u16string> styles;
  const auto view = View();
  for (int n = 1; n <= view.ParagraphCount(); ++n) styles.push_back(view.Paragraph(n).style);
  return styles;
}

std::vector<std::u16string> EngineFixture::BookmarkNames() const {
  std::vector<std::u16string> names;
  for (const auto& bookmark : View().Bookmarks()) names.push_back(bookmark.name);
  return names;
}

std::vector<int> EngineFixture::Flags(int docmodel::ParagraphFormatValues::*flag) const {
  std::vector<int> flags;
  const auto view = View();
  for (int n = 1; n <= view.ParagraphCount(); ++n) flags.push_back(view.Paragraph(n).format.*flag);
  return flags;
}

std::vector<float> EngineFixture::FontSizes() const {
  std::vector<float> sizes;
  const auto view = View();
  for (int n = 1; n <= view.ParagraphCount(); ++n) sizes.push_back(view.Paragraph(n).font.size);
  return sizes;
}

std::u16string EngineFixture::BookmarkText(std::u16string_view name) const {
  const auto text = View().Text();
  for (const auto& bookmark : View().Bookmarks())
    if (bookmark.name == name) return text.substr(bookmark.start, bookmark.end - bookmark.start);
  ADD_FAILURE() << "no bookmark of that name";
  return {};
}

void EngineFixture::SetParagraphFlag(int number, automation::DispId id, int value) const {
  document.Get<AutomationObject>(automation::disp::document::Paragraphs)
      .Call<AutomationObject>(automation::disp::paragraphs::Item, {Variant::I4(number)})
      .Get<AutomationObject>(automation::disp::paragraph::Format)
      .Put(id, Variant::I4(value));
}

void EngineFixture::AddBookmark(const std::u16string& name, int start, int end) const {
  document.Get<AutomationObject>(automation::disp::document::Bookmarks)
      .Call(automation::disp::bookmarks::Add, {Variant::Text(name), DocumentRange(host, document, start, end).AsArgument()});
}

void EngineFixture::AddStyle(const std::u16string& name) const {
  document.Get<AutomationObject>(automation::disp::document::Styles)
      .Call(automation::disp::styles::Add,
            {Variant::Text(name), automation::IntegerArgument(host, 1, automation::VariantType::Int)});
}

void EngineFixture::BookmarkSegments() const { PrepareSegmentParagraphs(host, document, segments); }

namespace {

class Spy : public automation::Dispatch {
 public:
  Spy(automation::DispatchRef inner, std::vector<RawCall>& calls) : inner_(std::move(inner)), calls_(calls) {}

  Variant Invoke(automation::DispId id, automation::InvokeKind kind, std::span<const Variant> args) override {
    calls_.push_back({inner_->TypeName(), id, std::vector<Variant>(args.begin(), args.end())});
    std::vector<Variant> forwarded;
    for (const auto& arg : args) forwarded.push_back(Unwrapped(arg));
    return Wrapped(inner_->Invoke(id, kind, forwarded));
  }
  std::u16string TypeName() const override { return inner_->TypeName(); }

 private:
  // docmodel accepts only its own objects as arguments.
  static Variant Unwrapped(const Variant& value) {
    if (value.IsReference() && value.Target()->Type() == automation::VariantType::Object)
      return Variant::ByRef(Unwrapped(*value.Target()));
    if (value.Type() != automation::VariantType::Object) return value;
    const auto object = value.ToObject();
    if (auto* spy = dynamic_cast<Spy*>(object.Get())) return Variant::Object(spy->inner_);
    return value;
  }
  Variant Wrapped(const Variant& value) const {
    if (value.Type() != automation::VariantType::Object || value.ToObject().Empty()) return value;
    return Variant::Object(automation::MakeDispatch<Spy>(value.ToObject(), calls_));
  }

  automation::DispatchRef inner_;
  std::vector<RawCall>& calls_;
};

}  // namespace

AutomationObject Spied(const AutomationObject& object, std::vector<RawCall>& calls) {
  return AutomationObject(automation::MakeDispatch<Spy>(object.Ref(), calls));
}

params::StyleRecord PlainStyle(const std::u16string& kind) {
  params::StyleRecord record;
  record.kind = kind;
  record.fontPart.fill(u"0");
  record.fontPart[0] = record.fontPart[1] = record.fontPart[2] = u"仿宋_GB2312";
  record.fontPart[3] = u"16";
  record.fontPart[7] = record.fontPart[16] = u"-16777216";
  record.fontPart[19] = u"100";
  record.paragraphPart.fill(u"0");
  record.paragraphPart[7] = u"4";
  record.paragraphPart[8] = u"26";
  record.paragraphPart[16] = u"10";
  record.paragraphPart[25] = u"0.0";
  record.spacingPart.fill(u"0");
  record.spacingPart[2] = record.spacingPart[5] = record.spacingPart[8] = u"16";
  return record;
}

std::vector<automation::DispId> IdsOf(const docmodel::CallJournal& journal, std::u16string_view object,
                                      automation::InvokeKind kind) {
  std::vector<automation::DispId> ids;
  for (const auto& call : journal.Calls())
    if (call.object == object && call.kind == kind) ids.push_back(call.id);
  return ids;
}

}  // namespace engine::test
