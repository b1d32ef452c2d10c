#pragma once
// docmodel's pages of a document as read, without a formatting run: where each page starts, in
// the terms Word's own page breaks are read in (paragraph in body order, table cells' paragraphs
// in document order, and the character offset in it).

#include <string>
#include <vector>

#include "docmodel/store/DocumentView.h"

namespace tools {

struct PageStart {
  int page = 0;       // 1-based
  int paragraph = 0;  // 1-based, in body order with table cells' paragraphs
  int offset = 0;     // characters from the paragraph's start
  std::u16string text;  // the page's first characters, at most 20, within that paragraph
};

// One start per page of `view`, in page order. A page without lines starts where its first
// character is. `rowEnds[i]` is true when docmodel's paragraph i + 1 is the mark that ends a table
// row: Word's Paragraphs has it, the numbering of Word's page starts does not, so it is not
// counted, and a page that starts on it starts at the next paragraph.
std::vector<PageStart> PageStartsOf(const docmodel::DocumentView& view, const std::vector<bool>& rowEnds = {});

// The pages of the document at `path` as docmodel lays it out when opened (ReadDocument's
// formats). Throws BadInput for a file the tool cannot read and content docmodel refuses.
std::vector<PageStart> ReadDocumentPages(const std::string& path);

// The page's line: page, paragraph, offset and text, tab-separated, the text with tabs, objects,
// line and page breaks shown as \t, [obj], \v and \f.
std::string PageLine(const PageStart& start);

}  // namespace tools
