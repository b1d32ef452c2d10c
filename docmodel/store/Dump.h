#pragma once
// The readable dump of a document: paragraphs with text, style, direct format, font sizes and
// start page; page setup; headers and footers; bookmarks; styles.

#include <functional>
#include <string_view>

namespace docmodel {

class DocumentStore;

// Receives a dump piece by piece.
using DumpWriter = std::function<void(std::string_view)>;

// The dump of `store` handed to `write` piece by piece, in order.
void DumpDocument(const DocumentStore& store, const DumpWriter& write);

}  // namespace docmodel
