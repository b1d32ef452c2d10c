// Document: the entry to one document's content, collections, page setup and window.

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/WordErrors.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

using automation::Variant;

int CountWords(const Story& story) {
  int words = 0;
  bool inWord = false;
  const std::u16string text = story.Text();
  for (char16_t c : text) {
    const bool blank = c == u' ' || c == u'\r' || c == u'\f' || c == u'\t' || c == 0x3000;
    const bool ideograph = c >= 0x3400 && c <= 0x9FFF;
    if (ideograph) ++words;
    if (!blank && !ideograph && !inWord) ++words;
    inWord = !blank && !ideograph;
  }
  return words;
}

class DocumentObject : public TableObject<DocumentObject> {
 public:
  DocumentObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Document", Members()), store_(std::move(store)) {}
  const StoreRef& Store() const { return store_; }

 private:
  static Table Members() {
    namespace d = automation::disp::document;
    static const MemberOf<Self> members[] = {
        // Word-like: the application; WPS-like: an object without Version.
        Get(u"", d::PrimaryApplication, [](Self& o) { return ObjectResult(MakeApplication(o.SharedHost(), o.host().profile == HostProfile::Wps)); }),
        Get(u"Bookmarks", d::Bookmarks, [](Self& o) { return ObjectResult(MakeBookmarks(o.SharedHost(), o.store_)); }),
        Get(u"Sections", d::Sections, [](Self& o) { return ObjectResult(MakeSections(o.SharedHost(), o.store_)); }),
        Get(u"Paragraphs", d::Paragraphs, [](Self& o) { return ObjectResult(MakeParagraphs(o.SharedHost(), o.store_, {}, std::nullopt)); }),
        Get(u"Styles", d::Styles, [](Self& o) { return ObjectResult(MakeStyles(o.SharedHost(), o.store_)); }),
        Get(u"Content", d::Content, [](Self& o) { return ObjectResult(MakeRange(o.SharedHost(), Anchor(o.store_, {}, 0, o.store_->Main().Length()))); }),
        Get(u"ActiveWindow", d::ActiveWindow, [](Self& o) { return ObjectResult(MakeWindow(o.SharedHost(), o.store_)); }),
        Method(u"ComputeStatistics", d::ComputeStatistics, {Arg::Int, Arg::Any}, 1,
               [](Self& o, Args& args) { return Variant::I4(o.Statistic(args[0].ToInt32())); }),
        Method(u"UndoClear", d::UndoClear, [](Self& o, Args&) { o.store_->undoEntries = 0; return Variant(); }),
        Method(u"AcceptAllRevisions", d::AcceptAllRevisions, [](Self& o, Args&) { o.store_->AcceptAllRevisions(); return Variant(); }),
        Get(u"Application", d::Application, [](Self& o) { return ObjectResult(MakeApplication(o.SharedHost())); }),
        Get(u"PageSetup", d::PageSetup, [](Self& o) { return ObjectResult(MakePageSetup(o.SharedHost(), o.store_)); }),
        Method(u"Range", d::Range, {Arg::Int, Arg::Int}, 0, [](Self& o, Args& args) { return o.Range(args); }),
        // SaveAs2(name, format, ...): Word's other fifteen arguments are accepted and ignored.
        Method(u"SaveAs2", d::SaveAs2, std::vector<Arg>(17, Arg::Any), 1, [](Self& o, Args& args) {
          o.SaveAs(args[0].ToText(), IntArg(args, 1, -1));
          return Variant();
        }),
    };
    return members;
  }

  void SaveAs(const std::u16string& path, int format) const {
    try {
      host().files->Write(FilePath(path), ContentOfStore(*store_), format);
    } catch (const FileRefused& refusal) {
      throw WordError(kErrorCommandFailed, u"Command failed (" + unicode::FromUtf8(refusal.what()) + u")");
    }
  }

  // Range(start = 0, end = the story's end): clamped to the story; a negative position fails.
  Variant Range(const Args& args) const {
    const int length = store_->Main().Length();
    const int start = IntArg(args, 0, 0), end = IntArg(args, 1, length);
    if (start < 0 || end < 0) throw WordError(kErrorValueOutOfRange, u"Value out of range");
    const int s = std::min(start, length);
    return ObjectResult(MakeRange(SharedHost(), Anchor(store_, {}, s, std::clamp(end, s, length))));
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
          return c != u'\r' && c != u'\f' && (which == 5 || (c != u' ' && c != 0x3000));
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
