// Application and Documents. Under the WPS-like profile the document's property DISPID 1 is an
// object of the application's type that lacks Version and ScreenUpdating.

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/WordErrors.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

using automation::Variant;

class ApplicationObject : public TableObject<ApplicationObject> {
 public:
  ApplicationObject(HostRef host, bool reduced) : TableObject(std::move(host), u"Application", reduced ? Reduced() : Members()) {}

 private:
  static Table Members() {
    namespace a = automation::disp::application;
    static const MemberOf<Self> members[] = {
        Get(u"ActiveDocument", a::ActiveDocument, [](Self& o) { return ObjectResult(MakeDocument(o.SharedHost(), o.Active())); }),
        Get(u"Selection", a::Selection, [](Self& o) { return ObjectResult(MakeSelection(o.SharedHost(), o.Active())); }),
        Get(u"Documents", a::Documents, [](Self& o) { return ObjectResult(MakeDocuments(o.SharedHost())); }),
        Property(u"Visible", a::Visible, Arg::Bool, [](Self& o) { return Variant::Bool(o.host().application->visible); },
                 [](Self& o, const Variant& value) { o.host().application->visible = value.ToBool(); }),
        // Word 2010's: the first whose type library has SaveAs2, which docmodel answers beside SaveAs.
        Get(u"Version", a::Version, [](Self&) { return Variant::Text(u"14.0"); }),
        Property(u"ScreenUpdating", a::ScreenUpdating, Arg::Bool, [](Self& o) { return Variant::Bool(o.host().application->screenUpdating); },
                 [](Self& o, const Variant& value) { o.host().application->screenUpdating = value.ToBool(); }),
        Method(u"CentimetersToPoints", a::CentimetersToPoints, {Arg::Real}, 1,
               [](Self&, Args& args) { return Variant::Float(static_cast<float>(args[0].ToDouble() * 72.0 / 2.54)); }),
        Get(u"Application", a::Application, [](Self& o) { return ObjectResult(MakeApplication(o.SharedHost())); }),
    };
    return members;
  }

  // The application without Version and ScreenUpdating.
  static Table Reduced() {
    namespace a = automation::disp::application;
    static const std::vector<MemberOf<Self>> members = [] {
      std::vector<MemberOf<Self>> kept;
      std::ranges::copy_if(Members(), std::back_inserter(kept), [](const MemberOf<Self>& m) {
        return m.member.id != a::Version && m.member.id != a::ScreenUpdating;
      });
      return kept;
    }();
    return members;
  }

  StoreRef Active() const {
    if (!host().active) Refuse(automation::status::kFail, "no document is open");
    return host().active;
  }
};

class DocumentsObject : public TableObject<DocumentsObject> {
 public:
  explicit DocumentsObject(HostRef host) : TableObject(std::move(host), u"Documents", Members()) {}

 private:
  static Table Members() {
    namespace d = automation::disp::documents;
    // Open(name, ...): the other fifteen arguments of Word's Open are accepted and ignored.
    static const std::vector<Arg> open = [] {
      std::vector<Arg> params(16, Arg::Any);
      params[0] = Arg::Text;
      return params;
    }();
    static const MemberOf<Self> members[] = {
        Method(u"Item", d::Item, {Arg::Int}, 1, [](Self& o, Args& args) { return o.Item(args[0].ToInt32()); }),
        Get(u"Count", d::Count, [](Self& o) { return Variant::I4(static_cast<int>(o.host().documents.size())); }),
        Method(u"Open", d::Open, open, 1, [](Self& o, Args& args) { return o.Open(args[0].ToText()); }),
        Method(u"Add", d::Add, {Arg::Any, Arg::Any, Arg::Any, Arg::Any}, 0, [](Self& o, Args&) { return o.New({}); }),
    };
    return members;
  }

  Variant Item(int index) {
    const auto& documents = host().documents;
    if (index < 1 || index > static_cast<int>(documents.size()))
      throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
    return ObjectResult(MakeDocument(SharedHost(), documents[static_cast<std::size_t>(index - 1)]));
  }

  // A mapped path first, else the file at that path; a file that cannot be read fails as in Word,
  // naming the path.
  Variant Open(const std::u16string& path) {
    const auto found = host().paths.find(path);
    if (found != host().paths.end()) return Opened(New(found->second), path);
    DocumentContent content;
    try {
      content = host().files->Read(FilePath(path));
    } catch (const FileRefused& refusal) {
      if (refusal.missing) throw WordError(kErrorFileNotFound, u"This file could not be found.\r(" + path + u")");
      throw WordError(kErrorCommandFailed, u"Command failed (" + unicode::FromUtf8(refusal.what()) + u")");
    }
    return Opened(ObjectResult(MakeDocument(SharedHost(), NewDocumentOf(host(), content))), path);
  }

  // The document just opened from `path`, which names it.
  static Variant Opened(Variant document, const std::u16string& path) {
    const StoreRef store = StoreOfDocument(document.ToObject().Get());
    store->fullName = path;
    store->savedAtChange = store->Changes();
    return document;
  }

  Variant New(const std::vector<std::u16string>& paragraphs) {
    return ObjectResult(MakeDocument(SharedHost(), host().NewDocument(paragraphs)));
  }
};

}  // namespace

DispatchRef MakeApplication(HostRef host, bool withoutVersion) {
  return automation::MakeDispatch<ApplicationObject>(std::move(host), withoutVersion);
}

DispatchRef MakeDocuments(HostRef host) { return automation::MakeDispatch<DocumentsObject>(std::move(host)); }

}  // namespace docmodel
