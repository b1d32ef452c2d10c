// Styles and Style: the document's styles in alphabetical order; built-in ones also by Word's
// negative style numbers (Normal -1, Header -32, Footer -33).

#include "docmodel/FormatAccess.h"
#include "docmodel/ModelObject.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

[[noreturn]] void NoSuchStyle() { throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist."); }

const Member kStyleMembers[] = {
    {u"NameLocal", 0x00, kGet},
    {u"Type", 0x03, kGet},
    {u"BuiltIn", 0x04, kGet},
    {u"ParagraphFormat", 0x09, kGet | kPut},
    {u"Font", 0x0A, kGet | kPut},
    {u"Delete", 0x64, kMethod},
};

class StyleObject : public ModelObject, public StyleSource {
 public:
  StyleObject(HostRef host, StoreRef store, std::u16string name)
      : ModelObject(std::move(host), u"Style", kStyleMembers), store_(std::move(store)), name_(std::move(name)) {}
  std::u16string StyleName() const override { return name_; }

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    const FormatTarget target{store_, name_, std::nullopt};
    StyleRecord& style = TargetStyle(target);
    const bool put = kind == InvokeKind::Put;
    switch (member.id) {
      case 0x00: return Variant::Text(style.name);
      case 0x03: return Variant::I4(style.type);
      case 0x04: return Variant::Bool(style.builtIn);
      case 0x09: {
        if (!put) return Variant::Object(MakeParagraphFormat(SharedHost(), target));
        const auto format = FormatValuesOf(args.back().ToObject().Get());
        if (!format) Mismatch("Style.ParagraphFormat needs a ParagraphFormat object");
        ApplyFormat(target, *format);
        return {};
      }
      case 0x0A: {
        if (!put) return Variant::Object(MakeFont(SharedHost(), target));
        const auto font = FontValuesOf(args.back().ToObject().Get());
        if (!font) Mismatch("Style.Font needs a Font object");
        ApplyFont(target, *font);
        return {};
      }
      default: store_->DeleteStyle(style.name); return {};
    }
  }

  [[noreturn]] void Mismatch(const std::string& what) const { Refuse(automation::status::kTypeMismatch, what); }

  StoreRef store_;
  std::u16string name_;
};

const Member kStylesMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x01, kGet},
    {u"Add", 0x64, kMethod, 1, 2},
};

class StylesObject : public ModelObject {
 public:
  StylesObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Styles", kStylesMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args& args) override {
    auto& styles = store_->Styles();
    switch (member.id) {
      case 0x00: {
        std::u16string name;
        if (args[0].Type() != automation::VariantType::Text) {
          const int index = args[0].ToInt32();
          if (index >= 1 && index <= static_cast<int>(styles.size())) name = styles[static_cast<std::size_t>(index - 1)].name;
        }
        if (name.empty()) name = StyleNameOf(*store_, args[0]);
        return NewObject<StyleObject>(SharedHost(), store_, name);
      }
      case 0x01: return Variant::I4(static_cast<int>(styles.size()));
      default: {
        const StyleRecord& added = store_->AddStyle(args[0].ToText(), IntArg(args, 1, 1));
        return NewObject<StyleObject>(SharedHost(), store_, added.name);
      }
    }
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
    if (const StyleRecord* style = store.FindStyle(v.ToText())) return style->name;
    NoSuchStyle();
  }
  if (const StyleRecord* style = store.FindBuiltIn(v.ToInt32())) return style->name;
  NoSuchStyle();
}

DispatchRef MakeStyles(HostRef host, StoreRef store) {
  return automation::MakeDispatch<StylesObject>(std::move(host), std::move(store));
}

DispatchRef MakeStyle(HostRef host, StoreRef store, std::u16string name) {
  return automation::MakeDispatch<StyleObject>(std::move(host), std::move(store), std::move(name));
}

}  // namespace docmodel
