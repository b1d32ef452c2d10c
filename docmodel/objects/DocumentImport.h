#pragma once
// Documents of a word processor opened from content and read back as content (DocumentContent.h),
// for file formats and tests.

#include <memory>

#include "automation/AutomationObject.h"
#include "docmodel/objects/WordProcessor.h"
#include "docmodel/store/DocumentContent.h"

namespace docmodel {

struct Host;
class DocumentStore;
// A new document of `host` holding `content`, made active; throws as OpenContent does.
std::shared_ptr<DocumentStore> NewDocumentOf(Host& host, const DocumentContent& content);

// A new document of `word` holding `content`, with an empty undo list. Throws
// std::invalid_argument naming the fault when a paragraph names a style the content lacks, runs
// do not cover their paragraph, a text holds a mark, a bookmark is out of range or badly named, or kept markup lies outside
// the text.
automation::AutomationObject OpenContent(WordProcessor& word, const DocumentContent& content);

// Everything a document of `word` holds, in the form OpenContent takes (styles in the document's
// order, bookmarks in document order). Throws std::invalid_argument for a foreign object.
DocumentContent ContentOf(const WordProcessor& word, const automation::AutomationObject& document);

}  // namespace docmodel
