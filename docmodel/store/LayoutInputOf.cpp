#include "docmodel/store/LayoutInputOf.h"

#include <cstdint>
#include <map>
#include <vector>

#include "automation/WordDispIds.h"
#include "docmodel/layout/LineMetrics.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/text/Properties.h"

namespace docmodel {
namespace {

SizedRun Piece(SizedRun run, int length) {
  run.length = length;
  return run;
}

std::uint32_t FormatBit(automation::DispId id) { return 1u << FieldIndex(FormatFields(), id); }

// A level's indents stand for the paragraph's unless the paragraph sets its own: direct
// formatting over the list level over the style. The level's indent in characters, where it gives
// one, wins over its points, as a paragraph's does.
void TakeLevelIndents(const ListLevel& level, std::uint32_t direct, ParagraphFormatValues& format) {
  namespace f = automation::disp::paragraphFormat;
  static const std::uint32_t kLeft = FormatBit(f::LeftIndent) | FormatBit(f::CharacterUnitLeftIndent);
  static const std::uint32_t kFirst = FormatBit(f::FirstLineIndent) | FormatBit(f::CharacterUnitFirstLineIndent);
  if ((level.leftIndent || level.leftCharacters != 0) && !(direct & kLeft)) {
    format.leftIndent = level.leftIndent.value_or(0);
    format.characterUnitLeftIndent = level.leftCharacters;
  }
  if ((level.firstLineIndent || level.firstLineCharacters != 0) && !(direct & kFirst)) {
    format.firstLineIndent = level.firstLineIndent.value_or(0);
    format.characterUnitFirstLineIndent = level.firstLineCharacters;
  }
}

std::multimap<int, std::pair<float, float>> InlineObjects(const DocumentStore& store) {
  std::multimap<int, std::pair<float, float>> objects;
  for (const auto& k : store.KeptRecords())
    if (k->kind == KeptKind::Character && k->width > 0 && !k->span.dropped) objects.insert({k->span.End() - 1, {k->width, k->height}});
    else if (k->kind == KeptKind::Point && k->height > 0) objects.insert({k->span.Start(), {0.0f, k->height}});
    else if (k->kind == KeptKind::Character && k->height > 0 && !k->span.dropped) objects.insert({k->span.End() - 1, {-1.0f, k->height}});
  return objects;
}

// An inline picture's character is as wide as the picture, and its line as high as a font whose
// single line holds the picture. A floating picture that text flows above and below pushes its
// paragraph down by its height. A footnote's reference carries the height of its note.
void SizeObjects(LayoutParagraph& paragraph, const std::multimap<int, std::pair<float, float>>& objects) {
  const int end = paragraph.start + static_cast<int>(paragraph.text.size());
  auto object = objects.lower_bound(paragraph.start);
  if (object == objects.end() || object->first > end) return;
  std::vector<SizedRun> runs;
  int at = paragraph.start;
  for (const SizedRun& run : paragraph.runs) {
    const int runEnd = at + run.length;
    for (; object != objects.end() && object->first < runEnd; ++object) {
      if (object->second.first == 0) {  // a floating picture above the text
        paragraph.format.spaceBefore += object->second.second;
        continue;
      }
      if (object->second.first < 0) {  // a footnote's reference
        paragraph.notes.push_back({object->first - paragraph.start, object->second.second});
        continue;
      }
      if (object->first > at) runs.push_back(Piece(run, object->first - at));
      SizedRun picture;
      picture.length = 1;
      picture.fontSize = static_cast<float>(object->second.second / kLineFactor);
      picture.objectWidth = object->second.first;
      runs.push_back(picture);
      at = object->first + 1;
    }
    if (runEnd > at) runs.push_back(Piece(run, runEnd - at));
    at = runEnd;
  }
  paragraph.runs = std::move(runs);
}

// The main story's numbered paragraphs get their number text, counted in story order, and the
// indents of their list level.
void NumberParagraphs(const DocumentStore& store, const Story& story, std::vector<LayoutParagraph>& paragraphs) {
  if (!store.lists) return;
  ListCounter counter(*store.lists);
  const StyleRecord* style = nullptr;
  for (int i = 0; i < story.ParagraphCount(); ++i) {
    const ParagraphProperties& props = story.Paragraph(i).props;
    if (!style || style->name != props.style) style = store.FindStyle(props.style);
    const auto list = EffectiveList(props.list, style ? style->list : ListReference{});
    if (!list) continue;
    const auto label = counter.Next(*list);
    if (!label) continue;
    LayoutParagraph& paragraph = paragraphs[static_cast<std::size_t>(i)];
    const ListLevel& level = *label->level;
    ListLabel out{label->text, paragraph.runs.back(), level.suffix, level.justification, store.lists->defaultTabStop};
    out.font.objectWidth = 0;
    if (level.fontSize > 0) out.font.fontSize = level.fontSize;
    paragraph.label = std::move(out);
    TakeLevelIndents(level, story.Formats().Get(props.format).mask, paragraph.format);
  }
}

// The sections after the first: each starts behind a paragraph whose mark ends a section and
// takes the setup of the break that ends it; the last one, behind the last break, the setup of
// the document's last section (the first section's without one).
std::vector<LayoutSection> SectionsOf(const DocumentStore& store, const std::vector<LayoutParagraph>& paragraphs) {
  std::vector<int> breaks;
  const int count = static_cast<int>(paragraphs.size());
  for (int i = 0; i < count; ++i)
    if (store.Main().Paragraph(i).props.sectionEnd) breaks.push_back(i);
  std::vector<LayoutSection> sections;
  for (std::size_t k = 0; k < breaks.size(); ++k) {
    const int first = breaks[k] + 1;
    if (first >= count) break;
    const SectionBreak* setup = k + 1 < breaks.size() ? store.Main().Paragraph(breaks[k + 1]).props.sectionEnd.get() : store.lastSection.get();
    if (setup) sections.push_back({first, setup->page, setup->start, setup->headerHeights, setup->footerHeights});
    else sections.push_back({first, store.PageSetup(), SectionStart::NextPage, {}, {}});
  }
  return sections;
}

}  // namespace

std::vector<LayoutParagraph> LayoutParagraphsOf(const DocumentStore& store, const Story& story) {
  static const FontValues kDefaultFont;
  // Bits of the font fields pagination reads (their positions in FontFields()).
  static const std::uint32_t kSizeBit = 1u << FieldIndex(FontFields(), automation::disp::font::Size);
  static const std::uint32_t kSpacingBit = 1u << FieldIndex(FontFields(), automation::disp::font::Spacing);
  static const std::uint32_t kScalingBit = 1u << FieldIndex(FontFields(), automation::disp::font::Scaling);
  static const std::uint32_t kAsciiBit = 1u << FieldIndex(FontFields(), automation::disp::font::NameAscii);
  static const std::uint32_t kFarEastBit = 1u << FieldIndex(FontFields(), automation::disp::font::NameFarEast);
  static const std::uint32_t kBoldBit = 1u << FieldIndex(FontFields(), automation::disp::font::Bold);
  std::vector<LayoutParagraph> paragraphs;
  paragraphs.reserve(static_cast<std::size_t>(story.ParagraphCount()));
  const std::multimap<int, std::pair<float, float>> objects = &story == &store.Main() ? InlineObjects(store) : std::multimap<int, std::pair<float, float>>{};
  const StyleRecord* style = nullptr;
  for (int i = 0; i < story.ParagraphCount(); ++i) {
    const auto& p = story.Paragraph(i);
    if (!style || style->name != p.props.style) style = store.FindStyle(p.props.style);
    const FontValues& styleFont = style ? style->font : kDefaultFont;
    LayoutParagraph out;
    out.text = p.text;
    out.start = story.ParagraphStart(i);
    out.fitTextWidth = p.props.fitTextWidth;
    out.tableDepth = p.props.tableDepth;
    out.mark = p.props.mark;
    out.tableMark = p.props.tableMark;
    const FormatOverride& direct = story.Formats().Get(p.props.format);
    out.format = OverlayFormat(style ? style->format : ParagraphFormatValues{}, direct.mask, direct.values);
    for (const auto& run : p.runs) {
      const FontOverride& direct = story.Fonts().Get(run.font);
      const std::u16string& ascii = (direct.mask & kAsciiBit) ? direct.values.nameAscii : styleFont.nameAscii;
      const std::u16string& farEast = (direct.mask & kFarEastBit) ? direct.values.nameFarEast : styleFont.nameFarEast;
      SizedRun sized{run.length, (direct.mask & kSizeBit) ? direct.values.size : styleFont.size,
                     (direct.mask & kSpacingBit) ? direct.values.spacing : styleFont.spacing,
                     (direct.mask & kScalingBit) ? direct.values.scaling : styleFont.scaling,
                     LatinFaceOf(ascii),
                     ((direct.mask & kBoldBit) ? direct.values.bold : styleFont.bold) != 0,
                     RunLinesOf(ascii, farEast)};
      SizedRun previous = out.runs.empty() ? SizedRun{} : out.runs.back();
      previous.length = sized.length;
      if (!out.runs.empty() && previous == sized)
        out.runs.back().length += run.length;
      else
        out.runs.push_back(sized);
    }
    if (&story == &store.Main()) SizeObjects(out, objects);
    paragraphs.push_back(std::move(out));
  }
  if (&story == &store.Main()) NumberParagraphs(store, story, paragraphs);
  return paragraphs;
}

namespace {

// What the store holds for a header or footer the document lacks: its paragraph mark alone, in
// the story's own style with no formatting of its own, and no page number. A story given another
// style, formatting, text or a page number exists, as Word makes it exist when it is written.
bool Untouched(const HeaderFooterRecord& record, StoryId id) {
  const Story& story = *record.story;
  if (story.Length() > 1 || record.pageNumbers.present) return false;
  const ParagraphRecord& mark = story.Paragraph(0);
  const std::u16string_view style = id.kind == StoryId::Kind::Header ? kHeaderStyle : kFooterStyle;
  return mark.props.style == style && mark.props.format == 0 && !mark.props.keptFormat && mark.runs.size() == 1 &&
         mark.runs[0].font == 0;
}

// A header or footer takes room on its pages only when it exists: an untouched one takes none,
// as a page without a header in Word.
LayoutStory HeaderFooterOf(const DocumentStore& store, StoryId id) {
  const HeaderFooterRecord& record = store.HeaderFooter(id);
  if (Untouched(record, id)) return {};
  return LayoutParagraphsOf(store, *record.story);
}

}  // namespace

LayoutInput LayoutInputOf(const DocumentStore& store) {
  LayoutInput input;
  input.page = store.PageSetup();
  input.paragraphs = LayoutParagraphsOf(store, store.Main());
  for (int i = 0; i < 3; ++i) {
    input.headers[i] = HeaderFooterOf(store, {StoryId::Kind::Header, i + 1});
    input.footers[i] = HeaderFooterOf(store, {StoryId::Kind::Footer, i + 1});
  }
  input.headerFooterCount = store.HeaderFooterCount();
  if (const StyleRecord* normal = store.FindStyle(kNormalStyle)) input.normalFontSize = normal->font.size;
  input.lineTexts = false;  // DocumentView::Pages reads them from the story
  input.sections = SectionsOf(store, input.paragraphs);
  if (const auto room = store.Room()) input.room = *room;
  return input;
}

}  // namespace docmodel
