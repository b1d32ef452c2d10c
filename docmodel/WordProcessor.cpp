#include "docmodel/WordProcessor.h"

#include <stdexcept>

#include "docmodel/Host.h"
#include "docmodel/Objects.h"
#include "unicode/Utf.h"

namespace docmodel {

struct WordProcessor::Impl {
  std::shared_ptr<Host> host;
};

WordProcessor::WordProcessor(HostProfile profile) : impl_(std::make_unique<Impl>()) { impl_->host = std::make_shared<Host>(profile); }

WordProcessor::~WordProcessor() = default;

HostProfile WordProcessor::Profile() const { return impl_->host->profile; }

automation::AutomationObject WordProcessor::Application() const {
  return automation::AutomationObject(MakeApplication(impl_->host));
}

automation::AutomationObject WordProcessor::OpenDocument(const std::vector<std::u16string>& paragraphs) {
  return automation::AutomationObject(MakeDocument(impl_->host, impl_->host->NewDocument(paragraphs)));
}

automation::AutomationObject WordProcessor::Load(const DocumentContent& content) {
  return automation::AutomationObject(MakeDocument(impl_->host, NewDocumentOf(*impl_->host, content)));
}

void WordProcessor::UseFiles(std::shared_ptr<DocumentFiles> files) { impl_->host->files = std::move(files); }

void WordProcessor::MapPath(std::u16string path, std::vector<std::u16string> paragraphs) {
  impl_->host->paths[std::move(path)] = std::move(paragraphs);
}

DocumentView WordProcessor::View(const automation::AutomationObject& document) const {
  const StoreRef store = StoreOfDocument(document.Get());
  for (const auto& held : impl_->host->documents)
    if (store && held == store) return DocumentView(*store);
  throw std::invalid_argument("not a document of this word processor");
}

CallJournal& WordProcessor::Journal() { return impl_->host->journal; }

FaultPlan& WordProcessor::Faults() { return impl_->host->faults; }

std::vector<std::u16string> ParagraphsFromText(std::string_view utf8) {
  const std::u16string text = unicode::FromUtf8(utf8);
  std::vector<std::u16string> paragraphs;
  // Each paragraph copied out whole, so that it takes no more room than its text.
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    paragraphs.emplace_back(text, from, i - from);
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    from = i + 1;
  }
  if (from < text.size()) paragraphs.emplace_back(text, from);
  return paragraphs;
}

}  // namespace docmodel
