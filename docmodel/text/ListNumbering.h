#pragma once
// List numbering as Word counts and shows it: the lists a document defines (a Word file's
// numbering part), which list and level a paragraph takes (its own or its style's), the number
// text of each numbered paragraph, and the room that text takes at the start of the first line.
// The number text is not story text: Range.Text does not show it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace docmodel {

// What follows the number text (w:suff).
enum class ListSuffix { Tab, Space, Nothing };

// One level of a list (w:lvl).
struct ListLevel {
  int start = 1;
  std::string format = "decimal";  // w:numFmt
  std::u16string text = u"%1.";     // w:lvlText: %1..%9 are the counts of levels 1..9
  ListSuffix suffix = ListSuffix::Tab;
  int justification = 0;            // w:lvlJc: 0 left, 1 centre, 2 right of the number's position
  int restart = -1;                 // w:lvlRestart: -1 after any higher level, 0 never, n after level n or higher
  // The level's own indents (w:ind, points; a negative first line hangs); absent: the paragraph's.
  std::optional<float> leftIndent, firstLineIndent;
  float leftCharacters = 0, firstLineCharacters = 0;  // the same in characters, which win when not 0
  float fontSize = 0;               // w:rPr w:sz in points; 0: the paragraph mark's
};

// One list a paragraph names by its number (w:num): the levels of its definition (w:abstractNum)
// with the list's own overrides, and the definition it shares its counting with.
struct ListInstance {
  int definition = 0;
  std::array<ListLevel, 9> levels;
  std::array<std::optional<int>, 9> startOverride;  // w:lvlOverride/w:startOverride
};

struct ListNumbering {
  std::map<int, ListInstance> lists;  // by w:numId
  float defaultTabStop = 36;          // settings' w:defaultTabStop, points
};

// A paragraph's or style's list (w:numPr): `list` -1 none given, 0 numbering switched off.
struct ListReference {
  int list = -1;
  int level = -1;  // -1: none given (level 1 unless a style gives one)
  friend bool operator==(const ListReference&, const ListReference&) = default;
};

// The list and level a paragraph takes: its own numPr over its style's (a level given without a
// list takes the style's list). Empty when neither numbers it, or its list is 0.
std::optional<ListReference> EffectiveList(const ListReference& paragraph, const ListReference& style);

// `value` in the number format `format` (w:numFmt); unknown formats give decimal and set `known`
// false. Values below 1 give decimal where the format has no form for them.
std::u16string NumberText(const std::string& format, int value, bool* known = nullptr);

// Counts the numbered paragraphs in story order, as Word does: each list definition counts its
// levels; a level restarts after a higher level (or the level its w:lvlRestart names) advances; a
// list with a start override restarts that level where it is first used.
class ListCounter {
 public:
  explicit ListCounter(const ListNumbering& numbering) : numbering_(numbering) {}

  struct Label {
    std::u16string text;
    const ListLevel* level = nullptr;
  };
  // The number text of the next paragraph numbered by `reference`; nullopt for a list the
  // document does not define. Formats that fall back to decimal are added to `unknownFormats`.
  std::optional<Label> Next(const ListReference& reference, std::vector<std::string>* unknownFormats = nullptr);

 private:
  struct Counts {
    std::array<int, 9> value{};
    std::array<bool, 9> used{};
  };
  const ListNumbering& numbering_;
  std::map<int, Counts> counts_;  // by definition
  std::map<int, bool> started_;   // lists whose start overrides have been applied
};

}  // namespace docmodel
