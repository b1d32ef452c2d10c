// PageSetup, Sections and Section. The document has one section; its page setup is the
// document's.

#include <variant>

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/PageSetupLimits.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class PageSetupObject : public TableObject<PageSetupObject> {
 public:
  PageSetupObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"PageSetup", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    static const std::vector<MemberOf<Self>> members = FieldMembers<Self>(
        PageFields(), false, [](Self& o, const PageField& field) { return ReadField(field, o.store_->PageSetup()); },
        [](Self& o, int index, const Variant& value) { o.Write(PageFields()[static_cast<std::size_t>(index)], value); });
    return members;
  }

  void Write(const PageField& field, const Variant& value) {
    if (std::holds_alternative<float PageSetupValues::*>(field.member)) RequireMeasurement(value.ToFloat());
    PageSetupValues candidate = store_->PageSetup();
    WriteField(field, candidate, value);
    RequireAcceptedPageSetup(candidate, field.id, NormalFontSize());
    store_->PageSetup() = candidate;
    store_->Changed();
  }

  float NormalFontSize() const {
    const StyleRecord* normal = store_->FindBuiltIn(automation::disp::styles::NormalStyle);
    return normal ? normal->font.size : FontValues{}.size;
  }

  StoreRef store_;
};

class SectionObject : public TableObject<SectionObject> {
 public:
  SectionObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Section", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace s = automation::disp::section;
    static const MemberOf<Self> members[] = {
        Get(u"Range", s::Range, [](Self& o) { return ObjectResult(MakeRange(o.SharedHost(), Anchor(o.store_, {}, 0, o.store_->Main().Length()))); }),
        Get(u"Headers", s::Headers, [](Self& o) { return ObjectResult(MakeHeadersFooters(o.SharedHost(), o.store_, StoryId::Kind::Header)); }),
        Get(u"Footers", s::Footers, [](Self& o) { return ObjectResult(MakeHeadersFooters(o.SharedHost(), o.store_, StoryId::Kind::Footer)); }),
        Get(u"PageSetup", s::PageSetup, [](Self& o) { return ObjectResult(MakePageSetup(o.SharedHost(), o.store_)); }),
    };
    return members;
  }

  StoreRef store_;
};

class SectionsObject : public TableObject<SectionsObject> {
 public:
  SectionsObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Sections", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace s = automation::disp::sections;
    static const MemberOf<Self> members[] = {
        Method(u"Item", s::Item, {Arg::Int}, 1, [](Self& o, Args& args) {
          if (args[0].ToInt32() != 1) throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
          return o.TheSection();
        }),
        Get(u"Count", s::Count, [](Self&) { return Variant::I4(1); }),
        Get(u"First", s::First, [](Self& o) { return o.TheSection(); }),
        Get(u"Last", s::Last, [](Self& o) { return o.TheSection(); }),
    };
    return members;
  }

  Variant TheSection() const { return NewObject<SectionObject>(SharedHost(), store_); }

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
