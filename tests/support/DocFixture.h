#pragma once
// Shared fixtures for tests that drive a docmodel document: a word processor per profile, a
// one-line notation for documents, and the invariants every document state must keep.
//
// Notation: paragraphs separated by "|", e.g. "甲|乙|" is three paragraphs, the last empty.

#include <string>
#include <string_view>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/objects/WordProcessor.h"

namespace docfixture {

// Paragraph texts of a notation.
std::vector<std::u16string> Paragraphs(std::string_view notation);
// The notation of a document's main text (UTF-8).
std::string Notation(const docmodel::DocumentView& view);

// One word processor with one open document.
struct Doc {
  explicit Doc(std::string_view notation = "", docmodel::HostProfile profile = docmodel::HostProfile::Word);
  docmodel::WordProcessor word;
  automation::AutomationObject document;

  docmodel::DocumentView View() const { return word.View(document); }
  std::string Notation() const { return docfixture::Notation(View()); }
  // Document.Range(start, end) (plain integers) and paragraph n's range (1-based).
  automation::AutomationObject Range(int start, int end) const;
  automation::AutomationObject ParagraphRange(int number) const;
};

// Text of a DocumentView paragraph, UTF-8.
std::string Utf8(std::u16string_view text);

// Ranges, bookmarks and the selection lie inside the text; paragraphs tile the text and end with
// their marks; the text ends with a mark. Reports failures through GoogleTest.
void ExpectInvariants(const docmodel::DocumentView& view);

}  // namespace docfixture
