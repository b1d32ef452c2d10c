// Application and Documents. Under the WPS-like profile the document's property DISPID 1 is an
// object of the application's type that lacks Version and ScreenUpdating.

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kApplicationMembers[] = {
    {u"ActiveDocument", 0x03, kGet},
    {u"Selection", 0x05, kGet},
    {u"Documents", 0x06, kGet},
    {u"Visible", 0x17, kGet | kPut},
    {u"Version", 0x18, kGet},
    {u"ScreenUpdating", 0x1A, kGet | kPut},
    {u"CentimetersToPoints", 0x173, kMethod, 1, 1},
    {u"Application", 0x3E8, kGet},
};

const Member kReducedApplicationMembers[] = {
    {u"ActiveDocument", 0x03, kGet},
    {u"Selection", 0x05, kGet},
    {u"Documents", 0x06, kGet},
    {u"Visible", 0x17, kGet | kPut},
    {u"CentimetersToPoints", 0x173, kMethod, 1, 1},
    {u"Application", 0x3E8, kGet},
};

class ApplicationObject : public ModelObject {
 public:
  ApplicationObject(HostRef host, bool reduced)
      : ModelObject(std::move(host), u"Application", reduced ? std::span<const Member>(kReducedApplicationMembers)
                                                             : std::span<const Member>(kApplicationMembers)) {}

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    const bool put = kind == InvokeKind::Put;
    switch (member.id) {
      case 0x03: return Variant::Object(MakeDocument(SharedHost(), Active()));
      case 0x05: return Variant::Object(MakeSelection(SharedHost(), Active()));
      case 0x06: return Variant::Object(MakeDocuments(SharedHost()));
      case 0x17:
        if (!put) return Variant::Bool(host().application->visible);
        host().application->visible = args.back().ToBool();
        return {};
      case 0x18: return Variant::Text(u"11.0");
      case 0x1A:
        if (!put) return Variant::Bool(host().application->screenUpdating);
        host().application->screenUpdating = args.back().ToBool();
        return {};
      case 0x173: return Variant::Float(static_cast<float>(args[0].ToDouble() * 72.0 / 2.54));
      default: return Variant::Object(MakeApplication(SharedHost()));
    }
  }

  StoreRef Active() const {
    if (!host().active) Refuse(automation::status::kFail, "no document is open");
    return host().active;
  }
};

const Member kDocumentsMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x02, kGet},
    {u"Open", 0x0C, kMethod, 1, 16},
    {u"Add", 0x0E, kMethod, 0, 4},
};

class DocumentsObject : public ModelObject {
 public:
  explicit DocumentsObject(HostRef host) : ModelObject(std::move(host), u"Documents", kDocumentsMembers) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args& args) override {
    auto& documents = host().documents;
    switch (member.id) {
      case 0x00: {
        const int index = args[0].ToInt32();
        if (index < 1 || index > static_cast<int>(documents.size()))
          throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
        return Variant::Object(MakeDocument(SharedHost(), documents[static_cast<std::size_t>(index - 1)]));
      }
      case 0x02: return Variant::I4(static_cast<int>(documents.size()));
      case 0x0C: {
        const auto found = host().paths.find(args[0].ToText());
        if (found == host().paths.end()) throw WordError(kErrorFileNotFound, u"This file could not be found.");
        return Variant::Object(Open(found->second));
      }
      default: return Variant::Object(Open({}));
    }
  }

  DispatchRef Open(const std::vector<std::u16string>& paragraphs) {
    return MakeDocument(SharedHost(), host().NewDocument(paragraphs));
  }
};

}  // namespace

DispatchRef MakeApplication(HostRef host, bool withoutVersion) {
  return automation::MakeDispatch<ApplicationObject>(std::move(host), withoutVersion);
}

DispatchRef MakeDocuments(HostRef host) { return automation::MakeDispatch<DocumentsObject>(std::move(host)); }

}  // namespace docmodel
