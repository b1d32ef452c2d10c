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
        // SaveAs2(name, format, ...) and SaveAs, its older form: the other arguments are accepted
        // and ignored.
        Method(u"SaveAs2", d::SaveAs2, std::vector<Arg>(17, Arg::Any), 1, [](Self& o, Args& args) {
          o.SaveAs(args[0].ToText(), IntArg(args, 1, -1));
          return Variant();
        }),
        Method(u"SaveAs", d::SaveAs, std::vector<Arg>(16, Arg::Any), 1, [](Self& o, Args& args) {
          o.SaveAs(args[0].ToText(), IntArg(args, 1, -1));
          return Variant();
        }),
        Get(u"Name", d::Name, [](Self& o) { return Variant::Text(o.Name()); }),
        Get(u"FullName", d::FullName, [](Self& o) { return Variant::Text(o.store_->fullName.empty() ? o.Name() : o.store_->fullName); }),
        // Path: the folder, without the separator after it.
        Get(u"Path", d::Path, [](Self& o) { return Variant::Text(o.store_->fullName.substr(0, std::max<std::size_t>(o.NameStart(), 1) - 1)); }),
        Property(u"Saved", d::Saved, Arg::Bool, [](Self& o) { return Variant::Bool(o.store_->Changes() == o.store_->savedAtChange); },
                 [](Self& o, const Variant& value) { o.store_->savedAtChange = value.ToBool() ? o.store_->Changes() : -1; }),
        Method(u"Close", d::Close, {Arg::Int, Arg::Any, Arg::Any}, 0, [](Self& o, Args& args) { o.Close(IntArg(args, 0, d::PromptToSaveChanges)); return Variant(); }),
        Get(u"Words", d::Words, [](Self& o) { return ObjectResult(MakeTextUnits(o.SharedHost(), o.store_, 2)); }),
        Get(u"Sentences", d::Sentences, [](Self& o) { return ObjectResult(MakeTextUnits(o.SharedHost(), o.store_, 3)); }),
        Get(u"Tables", d::Tables, [](Self& o) { return ObjectResult(MakeTables(o.SharedHost(), o.store_)); }),
        Get(u"Characters", d::Characters, [](Self& o) { return ObjectResult(MakeTextUnits(o.SharedHost(), o.store_, 1)); }),
    };
    return members;
  }

  // Saving names the document after the file and makes it saved.
  void SaveAs(const std::u16string& path, int format) const {
    try {
      host().files->Write(FilePath(path), ContentOfStore(*store_), format);
    } catch (const FileRefused& refusal) {
      throw WordError(kErrorCommandFailed, u"Command failed (" + unicode::FromUtf8(refusal.what()) + u")");
    }
    store_->fullName = path;
    store_->savedAtChange = store_->Changes();
  }

  // Where the file's name starts in its full name (after the last \ or /); 0 when never saved.
  std::size_t NameStart() const {
    const auto slash = store_->fullName.find_last_of(u"\\/");
    return slash == std::u16string::npos ? 0 : slash + 1;
  }

  // The file's name; a document never saved is "文档N", as Chinese Word names new documents.
  std::u16string Name() const {
    if (store_->fullName.empty()) return u"文档" + unicode::FromUtf8(std::to_string(store_->untitledNumber));
    return store_->fullName.substr(NameStart());
  }

  // Close(save changes): wdSaveChanges saves into its file first (a document never saved has none
  // to save into: Word would ask for one, docmodel refuses); wdDoNotSaveChanges and
  // wdPromptToSaveChanges close without saving, since there is no one to ask. The document leaves
  // Documents; objects of it that a script still holds go on reading its text.
  void Close(int saveChanges) const {
    const bool saved = store_->Changes() == store_->savedAtChange;
    if (saveChanges == automation::disp::document::SaveChanges && !saved) {
      if (store_->fullName.empty()) throw WordError(kErrorCommandFailed, u"Command failed (the document has no file to save into; use SaveAs2)");
      SaveAs(store_->fullName, -1);
    }
    host().Close(store_);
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
