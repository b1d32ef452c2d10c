#include <vector>

#include "automation/WordDispIds.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/text/Properties.h"

namespace docmodel {
namespace {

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

}  // namespace

// The main story's numbered paragraphs get their number text, counted in story order, and the
// indents of their list level.
void DocumentStore::NumberParagraphs(const Story& story, std::vector<LayoutParagraph>& paragraphs) const {
  if (!lists) return;
  ListCounter counter(*lists);
  const StyleRecord* style = nullptr;
  for (int i = 0; i < story.ParagraphCount(); ++i) {
    const ParagraphProperties& props = story.Paragraph(i).props;
    if (!style || style->name != props.style) style = FindStyle(props.style);
    const auto list = EffectiveList(props.list, style ? style->list : ListReference{});
    if (!list) continue;
    const auto label = counter.Next(*list);
    if (!label) continue;
    LayoutParagraph& paragraph = paragraphs[static_cast<std::size_t>(i)];
    const ListLevel& level = *label->level;
    ListLabel out{label->text, paragraph.runs.back(), level.suffix, level.justification, lists->defaultTabStop};
    out.font.objectWidth = 0;
    if (level.fontSize > 0) out.font.fontSize = level.fontSize;
    paragraph.label = std::move(out);
    TakeLevelIndents(level, story.Formats().Get(props.format).mask, paragraph.format);
  }
}

}  // namespace docmodel
