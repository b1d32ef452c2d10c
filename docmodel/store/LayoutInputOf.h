#pragma once
// What a document store hands the layout: its stories' paragraphs with their effective formats and
// sized runs, inline objects and notes in place, list numbers, headers, footers and sections.

#include <vector>

#include "docmodel/layout/Pagination.h"

namespace docmodel {

class DocumentStore;
class Story;

// The layout's input of the whole document (Paginate). NOTE: its paragraphs' texts are views of the
// store's stories, so the store must outlive it and stay unedited while it is used.
LayoutInput LayoutInputOf(const DocumentStore& store);

// The paragraphs of one of the store's stories, as the layout takes them (viewing its text, as above).
std::vector<LayoutParagraph> LayoutParagraphsOf(const DocumentStore& store, const Story& story);

}  // namespace docmodel
