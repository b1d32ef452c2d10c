#include "docmodel/objects/WordProcessor.h"

#include <stdexcept>

#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/Host.h"
#include "docmodel/objects/Objects.h"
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

void WordProcessor::AdjustRoom(const automation::AutomationObject& document, int lines, int anchor) {
  View(document);  // throws for a foreign object
  StoreOfDocument(document.Get())->AdjustRoom(lines, anchor);
}

CallJournal& WordProcessor::Journal() { return impl_->host->journal; }

FaultPlan& WordProcessor::Faults() { return impl_->host->faults; }

void WordProcessor::SetDeadline(std::chrono::steady_clock::time_point at) { impl_->host->deadline.Set(at); }

std::string WordProcessor::Dump(const automation::AutomationObject& document) const {
  std::string dump;
  Dump(document, [&dump](std::string_view piece) { dump += piece; });
  return dump;
}

void WordProcessor::Dump(const automation::AutomationObject& document, const DumpWriter& write) const {
  View(document);  // throws for a foreign object
  DumpDocument(*StoreOfDocument(document.Get()), write);
}

}  // namespace docmodel
