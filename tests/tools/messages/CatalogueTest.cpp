#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/messages/Catalogue.h"

namespace {

using messages::Language;

std::set<std::string> PlacesOf(std::string_view words) {
  std::set<std::string> places;
  const std::string text(words);
  const std::regex place(R"(\{[0-9]+\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
    places.insert(it->str());
  return places;
}

TEST(CatalogueTest, EveryMessageIsSaidOnceInBothLanguagesWithTheSamePlaces) {
  std::set<std::string_view> ids;
  for (const auto& message : messages::AllMessages()) {
    EXPECT_TRUE(ids.insert(message.id).second) << "given twice: " << message.id;
    EXPECT_FALSE(message.chinese.empty()) << message.id;
    EXPECT_FALSE(message.english.empty()) << message.id;
    EXPECT_EQ(PlacesOf(message.chinese), PlacesOf(message.english)) << message.id;
  }
}

TEST(CatalogueTest, FillsPlacesInTheReadersLanguage) {
  const auto said = messages::Say("option.unknown-did-you-mean", "--ouput", "--output", "--help");
  EXPECT_EQ(messages::Text(said, Language::English), "unknown option --ouput: did you mean --output? (see --help)");
  EXPECT_EQ(messages::Text(said, Language::Chinese), "没有选项 --ouput，是否要用 --output？（见 --help）");
}

TEST(CatalogueTest, AValueIsNeverReadAsAPlace) {
  const auto said = messages::Say("tool.failed", "{2} stays {1}");
  EXPECT_EQ(messages::Text(said, Language::English), "quorin-format: {2} stays {1}");
}

TEST(CatalogueTest, AnUnknownIdShowsItselfAndItsValues) {
  EXPECT_EQ(messages::Text(messages::Say("no.such-message", "a", "b"), Language::Chinese), "no.such-message a b");
}

struct Catalogued : std::runtime_error, messages::SaidError {
  explicit Catalogued(messages::Said said) : std::runtime_error("english"), said_(std::move(said)) {}
  const messages::Said& GetSaid() const override { return said_; }
  messages::Said said_;
};

TEST(CatalogueTest, AnErrorIsSaidByItsMessageOrByItsOwnWords) {
  EXPECT_EQ(messages::TextOf(Catalogued(messages::Say("kind.Judge")), Language::Chinese), "审判人员");
  EXPECT_EQ(messages::TextOf(Catalogued(messages::Said{}), Language::Chinese), "english");
  EXPECT_EQ(messages::TextOf(std::runtime_error("from a library"), Language::Chinese), "from a library");
}

}  // namespace
