// Styles and Style: the document's styles in alphabetical order; built-in ones also by Word's
// negative style numbers (Normal -1, Heading 1 -2, Header -32, …) and by their English names,
// as Word finds them in every language version (WordBuiltInStyles.h).

#include "automation/WordDispIds.h"
#include "docmodel/objects/FormatAccess.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/store/WordBuiltInStyles.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

[[noreturn]] void NoSuchStyle() { throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist."); }

// The document's style that is this built-in one, under its number, its Word file name or its
// Chinese name. A built-in style the document does not hold is not made (Word would make it with
// its template's formatting, which docmodel does not have): 5941.
std::u16string NameOfBuiltIn(DocumentStore& store, const WordBuiltInStyle& builtIn) {
  if (const StyleRecord* style = store.FindBuiltIn(builtIn.number)) return style->name;
  for (const auto name : {builtIn.chinese, builtIn.english})
    if (const StyleRecord* style = store.FindStyle(name)) return style->name;
  NoSuchStyle();
}

class StyleObject : public TableObject<StyleObject>, public StyleSource {
 public:
  StyleObject(HostRef host, StoreRef store, std::u16string name)
      : TableObject(std::move(host), u"Style", Members()), store_(std::move(store)), name_(std::move(name)) {}
  std::u16string StyleName() const override { return name_; }

 private:
  static Table Members() {
    namespace s = automation::disp::style;
    static const MemberOf<Self> members[] = {
        Get(u"NameLocal", s::NameLocal, [](Self& o) { return Variant::Text(o.Record().name); }),
        Get(u"Type", s::Type, [](Self& o) { return Variant::I4(o.Record().type); }),
        Get(u"BuiltIn", s::BuiltIn, [](Self& o) { return Variant::Bool(o.Record().builtIn); }),
        Property(u"ParagraphFormat", s::ParagraphFormat, Arg::Object,
                 [](Self& o) { return ObjectResult(MakeParagraphFormat(o.SharedHost(), o.Target())); },
                 [](Self& o, const Variant& value) { CopyFormatFrom(o.Target(), value, "Style.ParagraphFormat"); }),
        Property(u"Font", s::Font, Arg::Object, [](Self& o) { return ObjectResult(MakeFont(o.SharedHost(), o.Target())); },
                 [](Self& o, const Variant& value) { CopyFontFrom(o.Target(), value, "Style.Font"); }),
        Method(u"Delete", s::Delete, [](Self& o, Args&) { o.store_->DeleteStyle(o.Record().name); return Variant(); }),
    };
    return members;
  }

  // The style's values and its record; 5941 once the style is gone.
  FormatTarget Target() const {
    FormatTarget target{store_, name_, std::nullopt};
    TargetStyle(target);
    return target;
  }
  StyleRecord& Record() const { return TargetStyle(FormatTarget{store_, name_, std::nullopt}); }

  StoreRef store_;
  std::u16string name_;
};

class StylesObject : public TableObject<StylesObject> {
 public:
  StylesObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Styles", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace s = automation::disp::styles;
    static const MemberOf<Self> members[] = {
        Method(u"Item", s::Item, {Arg::Any}, 1, [](Self& o, Args& args) { return o.Item(args[0]); }),
        Get(u"Count", s::Count, [](Self& o) { return Variant::I4(static_cast<int>(o.store_->Styles().size())); }),
        Method(u"Add", s::Add, {Arg::Text, Arg::Int}, 1, [](Self& o, Args& args) {
          const StyleRecord& added = o.store_->AddStyle(args[0].ToText(), IntArg(args, 1, 1));
          return NewObject<StyleObject>(o.SharedHost(), o.store_, added.name);
        }),
    };
    return members;
  }

  // Item(i): i >= 1 the position in alphabetical order, a negative number a built-in style, a text a name.
  Variant Item(const Variant& which) {
    const auto& styles = store_->Styles();
    std::u16string name;
    if (which.Type() != automation::VariantType::Text) {
      const int index = which.ToInt32();
      if (index >= 1 && index <= static_cast<int>(styles.size())) name = styles[static_cast<std::size_t>(index - 1)].name;
    }
    if (name.empty()) name = StyleNameOf(*store_, which);
    return NewObject<StyleObject>(SharedHost(), store_, name);
  }

  StoreRef store_;
};

}  // namespace

std::u16string StyleNameOf(DocumentStore& store, const automation::Variant& value) {
  const auto& v = value.Dereferenced();
  if (v.Type() == automation::VariantType::Object) {
    if (auto* source = dynamic_cast<StyleSource*>(v.ToObject().Get())) return source->StyleName();
    NoSuchStyle();
  }
  if (v.Type() == automation::VariantType::Text) {
    if (const StyleRecord* style = store.FindStyle(*v.SharedText())) return style->name;
    if (const auto builtIn = BuiltInStyleNamed(*v.SharedText())) return NameOfBuiltIn(store, *builtIn);
    NoSuchStyle();
  }
  const int number = v.ToInt32();
  if (const StyleRecord* style = store.FindBuiltIn(number)) return style->name;
  if (const auto builtIn = BuiltInStyleNumbered(number)) return NameOfBuiltIn(store, *builtIn);
  NoSuchStyle();
}

std::u16string ParagraphStyleAt(const Anchor& anchor) {
  const Story& story = anchor.Text();
  return story.Paragraph(story.ParagraphIndexAt(anchor.Start())).props.style;
}

automation::Variant ParagraphStyleObjectAt(HostRef host, const Anchor& anchor) {
  return automation::Variant::Object(MakeStyle(std::move(host), anchor.StoreRef(), ParagraphStyleAt(anchor)));
}

void ApplyStyleTo(const Anchor& anchor, const automation::Variant& style) {
  DocumentStore& store = anchor.Store();
  store.ApplyStyle(anchor.Place(), StyleNameOf(store, style));
}

DispatchRef MakeStyles(HostRef host, StoreRef store) {
  return automation::MakeDispatch<StylesObject>(std::move(host), std::move(store));
}

DispatchRef MakeStyle(HostRef host, StoreRef store, std::u16string name) {
  return automation::MakeDispatch<StyleObject>(std::move(host), std::move(store), std::move(name));
}

}  // namespace docmodel
