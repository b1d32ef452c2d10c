// PageSetup, Sections and Section. A document has the sections its file gives (each paragraph
// whose mark ends a section closes one; the last section ends with the text). The first
// section's page setup is the document's, which the control sets; the others' are the file's,
// read through their PageSetup and kept as the file holds them (a write is refused: docmodel
// writes those sections back verbatim), and their headers and footers are not modelled.

#include <variant>

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/PageSetupLimits.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

[[noreturn]] void NoSuchSection() { throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist."); }

// The paragraphs (0-based) that end each section, the last paragraph last.
std::vector<int> SectionEnds(const DocumentStore& store) {
  std::vector<int> ends;
  const Story& main = store.Main();
  for (int i = 0; i + 1 < main.ParagraphCount(); ++i)
    if (main.Paragraph(i).props.sectionEnd) ends.push_back(i);
  ends.push_back(main.ParagraphCount() - 1);
  return ends;
}

// Section `number`'s page setup (1-based), as the layout takes it: the document's for the first,
// else the break that ends it, the last section's kept apart.
const PageSetupValues& SectionPage(const DocumentStore& store, int number) {
  if (number == 1) return store.PageSetup();
  const std::vector<int> ends = SectionEnds(store);
  if (number == static_cast<int>(ends.size())) return store.lastSection ? store.lastSection->page : store.PageSetup();
  return store.Main().Paragraph(ends[static_cast<std::size_t>(number - 1)]).props.sectionEnd->page;
}

class PageSetupObject : public TableObject<PageSetupObject> {
 public:
  PageSetupObject(HostRef host, StoreRef store, int section = 1)
      : TableObject(std::move(host), u"PageSetup", Members()), store_(std::move(store)), section_(section) {}

 private:
  static Table Members() {
    static const std::vector<MemberOf<Self>> members = [] {
      namespace p = automation::disp::pageSetup;
      auto fields = FieldMembers<Self>(
          PageFields(), false, [](Self& o, const PageField& field) { return ReadField(field, o.Page()); },
          [](Self& o, int index, const Variant& value) { o.Write(PageFields()[static_cast<std::size_t>(index)], value); });
      fields.push_back(Property(u"Orientation", p::Orientation, Arg::Int, [](Self& o) { return Variant::I4(o.Orientation()); },
                                [](Self& o, const Variant& value) { o.Orient(value.ToInt32()); }));
      return fields;
    }();
    return members;
  }

  const PageSetupValues& Page() const { return SectionPage(*store_, section_); }

  // wdOrientPortrait 0, wdOrientLandscape 1: the page wider than tall is landscape.
  int Orientation() const { return Page().pageWidth > Page().pageHeight ? 1 : 0; }

  // Turning the page swaps its width and height, as Word does; the margins stay as they are.
  void Orient(int orientation) {
    if (orientation != 0 && orientation != 1) throw WordError(kErrorValueOutOfRange, u"Value out of range");
    if (orientation == Orientation()) return;
    PageSetupValues candidate = Writable();
    std::swap(candidate.pageWidth, candidate.pageHeight);
    Accept(candidate, automation::disp::pageSetup::Orientation);
  }

  PageSetupValues Writable() const {
    if (section_ != 1)
      Refuse(automation::status::kInvalidArgument, "docmodel keeps the page setup of section " + std::to_string(section_) +
                                                        " as the file holds it; only the first section's is set");
    return store_->PageSetup();
  }

  void Accept(const PageSetupValues& candidate, automation::DispId id) {
    RequireAcceptedPageSetup(candidate, id, NormalFontSize());
    store_->PageSetup() = candidate;
    store_->Changed();
  }

  void Write(const PageField& field, const Variant& value) {
    if (std::holds_alternative<float PageSetupValues::*>(field.member)) RequireMeasurement(value.ToFloat());
    PageSetupValues candidate = Writable();
    WriteField(field, candidate, value);
    Accept(candidate, field.id);
  }

  float NormalFontSize() const {
    const StyleRecord* normal = store_->FindBuiltIn(automation::disp::styles::NormalStyle);
    return normal ? normal->font.size : FontValues{}.size;
  }

  StoreRef store_;
  int section_;
};

class SectionObject : public TableObject<SectionObject> {
 public:
  SectionObject(HostRef host, StoreRef store, int number)
      : TableObject(std::move(host), u"Section", Members()), store_(std::move(store)), number_(number) {}

 private:
  static Table Members() {
    namespace s = automation::disp::section;
    static const MemberOf<Self> members[] = {
        Get(u"Range", s::Range, [](Self& o) { return o.Range(); }),
        Get(u"Headers", s::Headers, [](Self& o) { return o.HeadersFooters(StoryId::Kind::Header); }),
        Get(u"Footers", s::Footers, [](Self& o) { return o.HeadersFooters(StoryId::Kind::Footer); }),
        Get(u"PageSetup", s::PageSetup,
            [](Self& o) { return ObjectResult(automation::MakeDispatch<PageSetupObject>(o.SharedHost(), o.store_, o.number_)); }),
    };
    return members;
  }

  // From the first character after the previous section's end to its own end, mark included.
  Variant Range() const {
    const std::vector<int> ends = SectionEnds(*store_);
    if (number_ > static_cast<int>(ends.size())) NoSuchSection();
    const Story& main = store_->Main();
    const int start = number_ == 1 ? 0 : main.ParagraphEnd(ends[static_cast<std::size_t>(number_ - 2)]);
    const int end = main.ParagraphEnd(ends[static_cast<std::size_t>(number_ - 1)]);
    return ObjectResult(MakeRange(SharedHost(), Anchor(store_, {}, start, end)));
  }

  Variant HeadersFooters(StoryId::Kind kind) const {
    if (number_ != 1)
      Refuse(automation::status::kInvalidArgument,
             "docmodel keeps the headers and footers of section " + std::to_string(number_) + " as the file holds them");
    return ObjectResult(MakeHeadersFooters(SharedHost(), store_, kind));
  }

  StoreRef store_;
  int number_;
};

class SectionsObject : public TableObject<SectionsObject> {
 public:
  SectionsObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Sections", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace s = automation::disp::sections;
    static const MemberOf<Self> members[] = {
        Method(u"Item", s::Item, {Arg::Int}, 1, [](Self& o, Args& args) { return o.Section(args[0].ToInt32()); }),
        Get(u"Count", s::Count, [](Self& o) { return Variant::I4(o.Count()); }),
        Get(u"First", s::First, [](Self& o) { return o.Section(1); }),
        Get(u"Last", s::Last, [](Self& o) { return o.Section(o.Count()); }),
    };
    return members;
  }

  int Count() const { return static_cast<int>(SectionEnds(*store_).size()); }

  Variant Section(int number) const {
    if (number < 1 || number > Count()) NoSuchSection();
    return NewObject<SectionObject>(SharedHost(), store_, number);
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
  return automation::MakeDispatch<SectionObject>(std::move(host), std::move(store), 1);
}

}  // namespace docmodel
