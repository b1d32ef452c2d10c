// The page count laid out on a thread of its own is the count of the document's own layout, while
// the caller reads the document meanwhile the way a writer does (run under ThreadSanitizer, this
// also shows that the two threads share nothing that changes).

#include "docmodel/objects/PageCounting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/WordDispIds.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/WordProcessor.h"

namespace {

using automation::AutomationObject;
using automation::Variant;
namespace disp = automation::disp;

// Enough body text for several pages, with bookmarks added out of their alphabetical order (the
// collection sorts them when first read).
AutomationObject LongDocument(docmodel::WordProcessor& word) {
  std::vector<std::u16string> paragraphs;
  for (int i = 0; i < 300; ++i) paragraphs.push_back(std::u16string(40 + i % 70, u'审'));
  const AutomationObject document = word.OpenDocument(paragraphs);
  const auto bookmarks = document.Get<AutomationObject>(disp::document::Bookmarks);
  int at = 0;
  for (const char16_t* name : {u"z", u"a", u"m"}) {
    const auto range = document.Call<AutomationObject>(disp::document::Range, {Variant::I4(at), Variant::I4(at + 5)});
    bookmarks.Call(disp::bookmarks::Add, {Variant::Text(name), Variant::ByRef(range.AsArgument())});
    at += 3000;
  }
  return document;
}

TEST(PageCounting, GivesTheLayoutsCountWhileTheDocumentIsRead) {
  for (const bool laidOutBefore : {false, true}) {
    SCOPED_TRACE(laidOutBefore ? "laid out before" : "not laid out");
    docmodel::WordProcessor reference;
    const int expected = reference.View(LongDocument(reference)).PageCount();
    ASSERT_GT(expected, 3) << "the document is meant to fill several pages";

    docmodel::WordProcessor word;
    const AutomationObject document = LongDocument(word);
    const docmodel::DocumentView view = word.View(document);
    if (laidOutBefore) view.PageCount();
    docmodel::PageCounting counting(view);
    const docmodel::DocumentContent content = docmodel::ContentOf(word, document);
    EXPECT_EQ(view.Bookmarks().size(), 3u);
    EXPECT_EQ(counting.Pages(), expected);
    EXPECT_EQ(counting.Pages(), expected) << "read again";
    EXPECT_EQ(content.paragraphs.size(), 300u);
    EXPECT_EQ(view.PageCount(), expected);
  }
}

}  // namespace
