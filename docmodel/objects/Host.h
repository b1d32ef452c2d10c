#pragma once
// What all objects of one word processor share: its profile, journal, fault plan, deadline, documents and
// application-wide state.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "docmodel/objects/CallDeadline.h"
#include "docmodel/objects/CallJournal.h"
#include "docmodel/objects/FaultPlan.h"
#include "docmodel/objects/WordProcessor.h"
#include "docmodel/store/DocumentFiles.h"
#include "docmodel/store/DocumentStore.h"

namespace docmodel {

struct Host {
  explicit Host(HostProfile p) : profile(p) {}
  HostProfile profile;
  CallJournal journal;
  FaultPlan faults;
  CallDeadline deadline;
  std::map<std::u16string, std::vector<std::u16string>> paths;
  std::shared_ptr<DocumentFiles> files = TextFiles();
  std::vector<std::shared_ptr<DocumentStore>> documents;
  std::shared_ptr<DocumentStore> active;  // the document Application.Selection belongs to
  std::shared_ptr<ApplicationState> application = std::make_shared<ApplicationState>();
  int untitled = 0;  // documents made new so far, which Word names 文档1, 文档2, …
  std::shared_ptr<DocumentStore> NewDocument(std::vector<std::u16string> paragraphs) {
    return Adopt(std::make_shared<DocumentStore>(std::move(paragraphs), application));
  }
  // Closes `store`: it leaves the documents; the active one becomes the last opened.
  void Close(const std::shared_ptr<DocumentStore>& store) {
    std::erase(documents, store);
    if (active == store) active = documents.empty() ? nullptr : documents.back();
  }
  // `store` as a new document, made active.
  std::shared_ptr<DocumentStore> Adopt(std::shared_ptr<DocumentStore> store) {
    store->untitledNumber = ++untitled;
    store->savedAtChange = store->Changes();
    documents.push_back(store);
    active = store;
    return store;
  }
};

}  // namespace docmodel
