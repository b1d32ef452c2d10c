// Document: the entry to one document's content, collections, page setup and window.

#include <algorithm>

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kDocumentMembers[] = {
    {u"", 0x01, kGet},  // Word-like: the application; WPS-like: an object without Version
    {u"Bookmarks", 0x04, kGet},
    {u"Sections", 0x0F, kGet},
    {u"Paragraphs", 0x10, kGet},
    {u"Styles", 0x16, kGet},
    {u"Content", 0x29, kGet},
    {u"ActiveWindow", 0x2A, kGet},
    {u"ComputeStatistics", 0x76, kMethod, 1, 2},
    {u"UndoClear", 0xFE, kMethod},
    {u"AcceptAllRevisions", 0x13D, kMethod},
    {u"Application", 0x3E8, kGet},
    {u"PageSetup", 0x44D, kGet},
    {u"Range", 0x7D0, kMethod, 0, 2},
};

int CountWords(const Story& story) {
  int words = 0;
  bool inWord = false;
  const std::u16string text = story.Text();
  for (char16_t c : text) {
    const bool blank = c == u' ' || c == u'\r' || c == u'\t' || c == 0x3000;
    const bool ideograph = c >= 0x3400 && c <= 0x9FFF;
    if (ideograph) ++words;
    if (!blank && !ideograph && !inWord) ++words;
    inWord = !blank && !ideograph;
  }
  return words;
}

class DocumentObject : public ModelObject {
 public:
  DocumentObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Document", kDocumentMembers), store_(std::move(store)) {}
  const StoreRef& Store() const { return store_; }

 private:
  Variant Call(const Member& member, InvokeKind, Args& args) override {
    const HostRef& host = SharedHost();
    switch (member.id) {
      case 0x01: return Variant::Object(MakeApplication(host, host->profile == HostProfile::Wps));
      case 0x04: return Variant::Object(MakeBookmarks(host, store_));
      case 0x0F: return Variant::Object(MakeSections(host, store_));
      case 0x10: return Variant::Object(MakeParagraphs(host, store_, {}, std::nullopt));
      case 0x16: return Variant::Object(MakeStyles(host, store_));
      case 0x29: return Variant::Object(MakeRange(host, Anchor(store_, {}, 0, store_->Main().Length())));
      case 0x2A: return Variant::Object(MakeWindow(host, store_));
      case 0x76: return Variant::I4(Statistic(args[0].ToInt32()));
      case 0xFE: store_->undoEntries = 0; return {};
      case 0x13D: store_->AcceptAllRevisions(); return {};
      case 0x3E8: return Variant::Object(MakeApplication(host));
      case 0x44D: return Variant::Object(MakePageSetup(host, store_));
      default: {
        const int length = store_->Main().Length();
        const int start = IntArg(args, 0, 0), end = IntArg(args, 1, length);
        if (start < 0 || end < 0) throw WordError(kErrorValueOutOfRange, u"Value out of range");
        const int s = std::min(start, length);
        return Variant::Object(MakeRange(host, Anchor(store_, {}, s, std::clamp(end, s, length))));
      }
    }
  }

  // Word's statistics: 0 words, 1 lines, 2 pages, 3 characters, 4 paragraphs, 5 characters with
  // spaces; footnotes never count here.
  int Statistic(int which) const {
    const Story& main = store_->Main();
    switch (which) {
      case 0: return CountWords(main);
      case 1: {
        int lines = 0;
        for (const auto& page : store_->Layout().pages) lines += static_cast<int>(page.lines.size());
        return lines;
      }
      case 2: return static_cast<int>(store_->Layout().pages.size());
      case 3:
      case 5: {
        const std::u16string text = main.Text();
        return static_cast<int>(std::count_if(text.begin(), text.end(), [which](char16_t c) {
          return c != u'\r' && (which == 5 || (c != u' ' && c != 0x3000));
        }));
      }
      case 4: return main.ParagraphCount();
      default: Refuse(automation::status::kInvalidArgument, "Document.ComputeStatistics does not know this statistic");
    }
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakeDocument(HostRef host, StoreRef store) {
  return automation::MakeDispatch<DocumentObject>(std::move(host), std::move(store));
}

StoreRef StoreOfDocument(automation::Dispatch* object) {
  if (auto* document = dynamic_cast<DocumentObject*>(object)) return document->Store();
  return nullptr;
}

}  // namespace docmodel
