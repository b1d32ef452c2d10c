#include "docmodel/store/Dump.h"

// Deterministic UTF-8, one item a line.
#include <cstdio>
#include <string>

#include "docmodel/store/DocumentStore.h"
#include "docmodel/store/DocumentView.h"
#include "docmodel/text/Properties.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

// Appends the pieces in order (one append each, no temporaries of operator+).
template <class... Pieces> void Append(std::string& out, const Pieces&... pieces) { (out.append(pieces), ...); }

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string Quoted(std::u16string_view text) {
  std::string out = "\"";
  for (char16_t c : text) {
    if (c == u'\r') out += "\\r";
    else if (c == u'"') out += "\\\"";
    else out += unicode::ToUtf8(std::u16string_view(&c, 1));
  }
  out += '"';
  return out;
}

template <class Record> std::string ValueText(const Field<Record>& field, const Record& record) {
  const auto value = ReadField(field, record);
  if (value.Type() == automation::VariantType::Text) return Quoted(value.ToText());
  if (value.Type() == automation::VariantType::Float) return Number(value.ToFloat());
  return std::to_string(value.ToInt32());
}

// "name=value" for every field where `values` differs from `base`.
template <class Record> std::string Differences(std::span<const Field<Record>> fields, const Record& values, const Record& base) {
  std::string out;
  for (const auto& field : fields) {
    if (field.name.empty() || SameField(field, values, base)) continue;
    Append(out, " ", unicode::ToUtf8(field.name), "=", ValueText(field, values));
  }
  return out;
}

std::string BorderText(const ParagraphFormatValues& format) {
  if (format.borders == BorderValues{0, 0, 0, 0}) return {};
  std::string out;
  Append(out, " borders=", std::to_string(format.borders[0]), ",", std::to_string(format.borders[1]), ",",
         std::to_string(format.borders[2]), ",", std::to_string(format.borders[3]));
  return out;
}

std::string FontSizes(const DocumentStore& store, const Story& story, int index) {
  std::string out;
  int position = story.ParagraphStart(index);
  for (const auto& run : story.Paragraph(index).runs) {
    if (!out.empty()) out += ' ';
    Append(out, Number(store.EffectiveFont(story, position).size), "x", std::to_string(run.length));
    position += run.length;
  }
  return out;
}

// Hands `out` to `write` once it holds a piece's worth: a long document's dump then never is in
// memory whole.
void Spill(std::string& out, const DumpWriter& write) {
  constexpr std::size_t kPiece = 1 << 20;
  if (out.size() < kPiece) return;
  write(out);
  out.clear();
}

// The main story's paragraphs also show their list number and the section their mark ends.
void DumpStory(std::string& out, const DocumentStore& store, const Story& story, const PageLayout* layout, const char* indent,
               const DumpWriter& write) {
  const std::vector<int>* pages = layout ? &layout->paragraphPage : nullptr;
  int section = 0;
  for (int i = 0; i < story.ParagraphCount(); ++i) {
    Spill(out, write);
    const auto& p = story.Paragraph(i);
    const StyleRecord* style = store.FindStyle(p.props.style);
    const ParagraphFormatValues styleFormat = style ? style->format : ParagraphFormatValues{};
    const ParagraphFormatValues format = store.EffectiveFormat(story, i);
    Append(out, indent, std::to_string(i + 1));
    if (pages && static_cast<std::size_t>(i) < pages->size()) Append(out, " page ", std::to_string((*pages)[static_cast<std::size_t>(i)]));
    Append(out, " [", unicode::ToUtf8(p.props.style), "] ", Quoted(p.text), "\n");
    std::string direct = Differences(FormatFields(), format, styleFormat);
    if (format.borders != styleFormat.borders) direct += BorderText(format);
    if (p.props.fitTextWidth != 0) Append(direct, " FitTextWidth=", Number(p.props.fitTextWidth));
    if (!direct.empty()) Append(out, indent, "   format:", direct, "\n");
    Append(out, indent, "   sizes: ", FontSizes(store, story, i), "\n");
    if (!layout) continue;
    if (const std::u16string number = layout->ListString(i); !number.empty()) Append(out, "   list: ", Quoted(number), "\n");
    if (p.props.sectionEnd) Append(out, "   ends section ", std::to_string(++section), "\n");
  }
}

// The page setup of each section after the first: the one its break carries, the last section's
// the document's.
void DumpSections(std::string& out, const DocumentStore& store) {
  static constexpr const char* kStarts[] = {"nextPage", "continuous", "evenPage", "oddPage"};
  std::vector<const SectionBreak*> setups;
  const Story& main = store.Main();
  for (int i = 0; i < main.ParagraphCount(); ++i)
    if (main.Paragraph(i).props.sectionEnd) setups.push_back(main.Paragraph(i).props.sectionEnd.get());
  if (setups.empty()) return;
  setups.erase(setups.begin());  // the first section's is the page setup above
  if (store.lastSection) setups.push_back(store.lastSection.get());
  for (std::size_t k = 0; k < setups.size(); ++k) {
    Append(out, "section ", std::to_string(k + 2), ": start=", kStarts[static_cast<int>(setups[k]->start)]);
    for (const auto& field : PageFields()) Append(out, " ", unicode::ToUtf8(field.name), "=", ValueText(field, setups[k]->page));
    out += "\n";
  }
}

void DumpHeaderFooter(std::string& out, const DocumentStore& store, StoryId id, const char* label, const DumpWriter& write) {
  const HeaderFooterRecord& record = store.HeaderFooter(id);
  Append(out, label, " ", std::to_string(id.index), id.index <= store.HeaderFooterCount() ? "" : " (absent)", ":\n");
  const PageNumberValues& n = record.pageNumbers;
  if (n.present) {
    const FontValues font = store.EffectiveFont(*record.story, 0);
    Append(out, "  page number: alignment=", std::to_string(n.alignment), " firstPage=", n.firstPage ? "1" : "0",
           " restart=", n.restartNumberingAtSection ? "1" : "0", " start=", std::to_string(n.startingNumber),
           " style=", std::to_string(n.numberStyle), " font=", unicode::ToUtf8(font.name), " ", Number(font.size),
           font.bold ? " bold" : "", "\n");
  }
  DumpStory(out, store, *record.story, nullptr, "  ", write);
}

}  // namespace

void DumpDocument(const DocumentStore& store, const DumpWriter& write) {
  const DocumentView view(store);
  std::string out;
  const PageLayout& layout = store.Layout();
  Append(out, "paragraphs: ", std::to_string(store.Main().ParagraphCount()), ", pages: ", std::to_string(layout.pages.size()), "\n");
  DumpStory(out, store, store.Main(), &layout, "", write);

  const PageSetupValues& page = store.PageSetup();
  out += "page setup:";
  for (const auto& field : PageFields()) Append(out, " ", unicode::ToUtf8(field.name), "=", ValueText(field, page));
  out += "\n";
  DumpSections(out, store);
  for (int i = 1; i <= 3; ++i) DumpHeaderFooter(out, store, {StoryId::Kind::Header, i}, "header", write);
  for (int i = 1; i <= 3; ++i) DumpHeaderFooter(out, store, {StoryId::Kind::Footer, i}, "footer", write);

  out += "bookmarks:\n";
  for (const auto& b : view.Bookmarks()) {
    Spill(out, write);
    Append(out, "  ", unicode::ToUtf8(b.name), " ", std::to_string(b.start), "..", std::to_string(b.end), "\n");
  }

  out += "styles:\n";
  const FontValues defaultFont;
  const ParagraphFormatValues defaultFormat;
  for (const auto& style : store.Styles()) {
    Append(out, "  ", unicode::ToUtf8(style.name), style.builtIn ? " (built-in)" : "", ": font ", unicode::ToUtf8(style.font.nameFarEast),
           "/", unicode::ToUtf8(style.font.nameAscii), " ", Number(style.font.size));
    out += Differences(FontFields().subspan(4), style.font, defaultFont);
    const std::string format = Differences(FormatFields(), style.format, defaultFormat) + BorderText(style.format);
    if (!format.empty()) Append(out, "; format", format);
    out += "\n";
  }
  write(out);
}

}  // namespace docmodel
