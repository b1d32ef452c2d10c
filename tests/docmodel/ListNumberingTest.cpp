// List numbers as Word shows them: the formats courts use, and how a list counts its levels.

#include <gtest/gtest.h>

#include "docmodel/text/ListNumbering.h"
#include "unicode/Utf.h"

namespace {

using docmodel::ListCounter;
using docmodel::ListNumbering;
using docmodel::ListReference;

struct FormatCase {
  const char* format;
  int value;
  std::u16string text;
};

TEST(ListNumberText, FormatsCourtsUse) {
  const FormatCase cases[] = {
      {"decimal", 12, u"12"},
      {"chineseCounting", 1, u"一"},
      {"chineseCounting", 10, u"十"},
      {"chineseCounting", 11, u"十一"},
      {"chineseCounting", 20, u"二十"},
      {"chineseCounting", 35, u"三十五"},
      {"chineseCountingThousand", 101, u"一百零一"},
      {"chineseCountingThousand", 110, u"一百一十"},
      {"chineseCountingThousand", 1005, u"一千零五"},
      {"ideographTraditional", 1, u"甲"},
      {"ideographTraditional", 10, u"癸"},
      {"ideographTraditional", 11, u"甲"},
      {"upperLetter", 1, u"A"},
      {"upperLetter", 28, u"BB"},
      {"lowerLetter", 26, u"z"},
      {"upperRoman", 1994, u"MCMXCIV"},
      {"lowerRoman", 4, u"iv"},
      {"decimalEnclosedCircle", 3, u"③"},
      {"decimalEnclosedCircle", 21, u"21"},
      {"decimalFullWidth", 12, u"１２"},
  };
  for (const auto& c : cases) {
    bool known = false;
    EXPECT_EQ(unicode::ToUtf8(docmodel::NumberText(c.format, c.value, &known)), unicode::ToUtf8(c.text)) << c.format << " " << c.value;
    EXPECT_TRUE(known) << c.format;
  }
}

TEST(ListNumberText, UnknownFormatIsDecimalAndSaysSo) {
  bool known = true;
  EXPECT_EQ(docmodel::NumberText("hebrew2", 5, &known), u"5");
  EXPECT_FALSE(known);
}

// List 1: levels "%1、" in Chinese counting and "（%2）" in decimal; list 2 shares its definition
// and continues it; list 3 shares it too and restarts level 1 at 5.
ListNumbering Lists() {
  ListNumbering numbering;
  docmodel::ListInstance list;
  list.levels[0].format = "chineseCounting";
  list.levels[0].text = u"%1、";
  list.levels[1].text = u"（%2）";
  list.levels[2].text = u"%1.%2.%3";  // each level in its own format
  numbering.lists[1] = list;
  numbering.lists[2] = list;
  list.startOverride[0] = 5;
  numbering.lists[3] = list;
  return numbering;
}

std::string Numbers(const ListNumbering& numbering, const std::vector<ListReference>& paragraphs) {
  ListCounter counter(numbering);
  std::string shown;
  for (const auto& reference : paragraphs) {
    const auto label = counter.Next(reference);
    shown += (shown.empty() ? "" : " ") + (label ? unicode::ToUtf8(label->text) : std::string("-"));
  }
  return shown;
}

TEST(ListCounting, LowerLevelsRestartWhenAHigherOneAdvances) {
  EXPECT_EQ(Numbers(Lists(), {{1, 0}, {1, 1}, {1, 1}, {1, 0}, {1, 1}, {1, 2}}), "一、 （1） （2） 二、 （1） 二.1.1");
}

TEST(ListCounting, LevelThatNeverRestartsKeepsCounting) {
  ListNumbering numbering = Lists();
  numbering.lists[1].levels[1].restart = 0;
  EXPECT_EQ(Numbers(numbering, {{1, 0}, {1, 1}, {1, 0}, {1, 1}}), "一、 （1） 二、 （2）");
}

TEST(ListCounting, ListsOfOneDefinitionCountTogetherUnlessOneRestarts) {
  EXPECT_EQ(Numbers(Lists(), {{1, 0}, {2, 0}, {3, 0}, {3, 0}, {1, 0}}), "一、 二、 五、 六、 七、");
}

TEST(ListCounting, UndefinedListNumbersNothing) { EXPECT_EQ(Numbers(Lists(), {{1, 0}, {9, 0}, {1, 0}}), "一、 - 二、"); }

TEST(EffectiveList, ParagraphOverStyle) {
  const ListReference style{4, 1};
  EXPECT_EQ(docmodel::EffectiveList({}, style), (ListReference{4, 1}));
  EXPECT_EQ(docmodel::EffectiveList({-1, 2}, style), (ListReference{4, 2}));  // a level alone takes the style's list
  EXPECT_EQ(docmodel::EffectiveList({6, -1}, style), (ListReference{6, 1}));
  EXPECT_FALSE(docmodel::EffectiveList({0, -1}, style));  // numId 0 switches numbering off
  EXPECT_EQ(docmodel::EffectiveList({6, -1}, {}), (ListReference{6, 0}));
  EXPECT_FALSE(docmodel::EffectiveList({}, {}));
}

}  // namespace
