#include "tests/support/DocFixture.h"

#include <gtest/gtest.h>

#include "automation/WordDispIds.h"
#include "unicode/Utf.h"

namespace docfixture {

std::vector<std::u16string> Paragraphs(std::string_view notation) {
  std::vector<std::u16string> paragraphs;
  if (notation.empty()) return paragraphs;
  std::size_t from = 0;
  while (true) {
    const auto bar = notation.find('|', from);
    paragraphs.push_back(unicode::FromUtf8(notation.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from)));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return paragraphs;
}

std::string Notation(const docmodel::DocumentView& view) {
  std::string out;
  for (int i = 1; i <= view.ParagraphCount(); ++i) {
    if (i > 1) out += "|";
    out += Utf8(view.Paragraph(i).text);
  }
  return out;
}

std::string Utf8(std::u16string_view text) { return unicode::ToUtf8(text); }

Doc::Doc(std::string_view notation, docmodel::HostProfile profile) : word(profile), document(word.OpenDocument(Paragraphs(notation))) {}

automation::AutomationObject Doc::Range(int start, int end) const {
  return document.Call<automation::AutomationObject>(automation::disp::document::Range,
                                                     {automation::Variant::I4(start), automation::Variant::I4(end)});
}

automation::AutomationObject Doc::ParagraphRange(int number) const {
  const auto paragraphs = document.Get<automation::AutomationObject>(automation::disp::document::Paragraphs);
  return paragraphs.Call<automation::AutomationObject>(automation::disp::paragraphs::Item, {automation::Variant::I4(number)})
      .Get<automation::AutomationObject>(automation::disp::paragraph::Range);
}

void ExpectInvariants(const docmodel::DocumentView& view) {
  const std::u16string text = view.Text();
  const int length = static_cast<int>(text.size());
  ASSERT_FALSE(text.empty()) << "the main text always holds its final mark";
  EXPECT_EQ(text.back(), u'\r');
  int expectedStart = 0;
  for (int i = 1; i <= view.ParagraphCount(); ++i) {
    const auto p = view.Paragraph(i);
    EXPECT_EQ(p.start, expectedStart) << "paragraph " << i;
    EXPECT_EQ(p.end, p.start + static_cast<int>(p.text.size()) + 1) << "paragraph " << i;
    EXPECT_EQ(p.text.find(u'\r'), std::u16string::npos) << "paragraph " << i;
    expectedStart = p.end;
  }
  EXPECT_EQ(expectedStart, length);
  for (const auto& b : view.Bookmarks()) {
    EXPECT_LE(0, b.start) << Utf8(b.name);
    EXPECT_LE(b.start, b.end) << Utf8(b.name);
    EXPECT_LE(b.end, length) << Utf8(b.name);
  }
  const auto selection = view.Selection();
  EXPECT_LE(0, selection.start);
  EXPECT_LE(selection.start, selection.end);
  if (selection.story == u"main") {
    EXPECT_LE(selection.end, length);
  }
  EXPECT_GE(view.PageCount(), 1);
}

}  // namespace docfixture
