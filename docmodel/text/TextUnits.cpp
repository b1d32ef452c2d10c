#include "docmodel/text/TextUnits.h"

#include <algorithm>

#include "automation/AutomationError.h"

namespace docmodel {
namespace {

enum class CharClass { Space, Mark, Ideograph, Word, Punctuation };

CharClass ClassOf(char16_t c) {
  if (c == u'\r') return CharClass::Mark;
  if (c == u' ' || c == u'\t' || c == 0x3000) return CharClass::Space;
  if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x3040 && c <= 0x30FF)) return CharClass::Ideograph;
  if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || (c >= 0xC0 && c < 0x3000))
    return CharClass::Word;
  return CharClass::Punctuation;
}

// End of the word starting at `at`: a run of word characters (each ideograph, mark or punctuation
// sign is a word of its own), then the spaces behind it.
int WordEnd(const Story& story, int at) {
  const int limit = story.Length();
  const CharClass first = ClassOf(story.CharAt(at));
  int position = at + 1;
  if (first == CharClass::Word)
    while (position < limit && ClassOf(story.CharAt(position)) == CharClass::Word) ++position;
  if (first != CharClass::Mark)
    while (position < limit && ClassOf(story.CharAt(position)) == CharClass::Space) ++position;
  return position;
}

int WordStartBefore(const Story& story, int at) {
  int position = at - 1;
  while (position > 0 && ClassOf(story.CharAt(position)) == CharClass::Space) --position;
  if (ClassOf(story.CharAt(position)) == CharClass::Word)
    while (position > 0 && ClassOf(story.CharAt(position - 1)) == CharClass::Word) --position;
  return position;
}

bool IsSentenceEnd(char16_t c) { return c == u'。' || c == u'！' || c == u'？' || c == u'.' || c == u'!' || c == u'?'; }

}  // namespace

UnitExtent_ UnitExtent(const Story& story, int at, int unit, int count) {
  const int length = story.Length();
  UnitExtent_ result{at, at, 0};
  const bool forward = count > 0;
  for (int n = 0; n < std::abs(count); ++n) {
    int& edge = forward ? result.to : result.from;
    if (forward ? edge >= length : edge <= 0) break;
    switch (unit) {
      case 1: edge += forward ? 1 : -1; break;
      case 2: edge = forward ? WordEnd(story, edge) : WordStartBefore(story, edge); break;
      case 3:
        if (forward) {
          while (edge < length && !IsSentenceEnd(story.CharAt(edge)) && story.CharAt(edge) != u'\r') ++edge;
          edge = std::min(edge + 1, length);
        } else {
          --edge;
          while (edge > 0 && !IsSentenceEnd(story.CharAt(edge - 1)) && story.CharAt(edge - 1) != u'\r') --edge;
        }
        break;
      case 4: {
        const int index = story.ParagraphIndexAt(forward ? edge : edge - 1);
        edge = forward ? story.ParagraphEnd(index) : story.ParagraphStart(index);
        break;
      }
      case 6: edge = forward ? length : 0; break;
      default:
        throw automation::AutomationError(automation::status::kInvalidArgument, u"docmodel",
                                          u"docmodel: Range.Delete does not know this unit");
    }
    ++result.units;
  }
  return result;
}

}  // namespace docmodel
