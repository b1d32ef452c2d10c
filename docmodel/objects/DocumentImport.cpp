#include "docmodel/objects/DocumentImport.h"

#include "docmodel/objects/Objects.h"

namespace docmodel {

std::shared_ptr<DocumentStore> NewDocumentOf(Host& host, const DocumentContent& content) {
  return host.Adopt(StoreOfContent(content, host.application));
}

automation::AutomationObject OpenContent(WordProcessor& word, const DocumentContent& content) { return word.Load(content); }

DocumentContent ContentOf(const WordProcessor& word, const automation::AutomationObject& document) {
  word.View(document);  // throws for a foreign object
  return ContentOfStore(*StoreOfDocument(document.Get()));
}

}  // namespace docmodel
