// PageSetup, Sections and Section. The document has one section; its page setup is the
// document's.

#include <variant>

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

class PageSetupObject : public ModelObject {
 public:
  PageSetupObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"PageSetup", Members()), store_(std::move(store)) {}

 private:
  static std::span<const Member> Members() {
    static const std::vector<Member> members = MembersOf(PageFields(), false, {});
    return members;
  }

  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    const PageField& field = PageFields()[static_cast<std::size_t>(FieldIndex(PageFields(), member.id))];
    if (kind != InvokeKind::Put) return ReadField(field, store_->PageSetup());
    if (std::holds_alternative<float PageSetupValues::*>(field.member)) RequireMeasurement(args.back().ToFloat());
    WriteField(field, store_->PageSetup(), args.back());
    store_->Changed();
    return {};
  }

  StoreRef store_;
};

const Member kSectionMembers[] = {
    {u"Range", 0x00, kGet},
    {u"Headers", 0x79, kGet},
    {u"Footers", 0x7A, kGet},
    {u"PageSetup", 0x44D, kGet},
};

class SectionObject : public ModelObject {
 public:
  SectionObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Section", kSectionMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args&) override {
    switch (member.id) {
      case 0x00: return Variant::Object(MakeRange(SharedHost(), Anchor(store_, {}, 0, store_->Main().Length())));
      case 0x79: return Variant::Object(MakeHeadersFooters(SharedHost(), store_, StoryId::Kind::Header));
      case 0x7A: return Variant::Object(MakeHeadersFooters(SharedHost(), store_, StoryId::Kind::Footer));
      default: return Variant::Object(MakePageSetup(SharedHost(), store_));
    }
  }

  StoreRef store_;
};

const Member kSectionsMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x02, kGet},
    {u"First", 0x03, kGet},
    {u"Last", 0x04, kGet},
};

class SectionsObject : public ModelObject {
 public:
  SectionsObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Sections", kSectionsMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args& args) override {
    if (member.id == 0x02) return Variant::I4(1);
    if (member.id == 0x00 && args[0].ToInt32() != 1)
      throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
    return NewObject<SectionObject>(SharedHost(), store_);
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakePageSetup(HostRef host, StoreRef store) {
  return automation::MakeDispatch<PageSetupObject>(std::move(host), std::move(store));
}

DispatchRef MakeSections(HostRef host, StoreRef store) {
  return automation::MakeDispatch<SectionsObject>(std::move(host), std::move(store));
}

DispatchRef MakeSection(HostRef host, StoreRef store) {
  return automation::MakeDispatch<SectionObject>(std::move(host), std::move(store));
}

}  // namespace docmodel
