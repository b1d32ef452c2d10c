// ParagraphFormat, Borders and Border: the paragraph values of a style, or the direct paragraph
// formatting of every paragraph a range touches.

#include "automation/WordDispIds.h"
#include "docmodel/objects/FormatAccess.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class ParagraphFormatObject : public TableObject<ParagraphFormatObject>, public FormatSource {
 public:
  ParagraphFormatObject(HostRef host, FormatTarget&& target)
      : TableObject(std::move(host), u"ParagraphFormat", Members()), target_(std::move(target)) {}
  ParagraphFormatValues CurrentFormat() const override { return FirstFormat(target_); }

 private:
  static Table Members() {
    namespace p = automation::disp::paragraphFormat;
    static const std::vector<MemberOf<Self>> members = [] {
      auto all = FieldMembers<Self>(
          FormatFields(), false, [](Self& o, const FormatField& field) { return ReadFormat(o.target_, field); },
          [](Self& o, int index, const Variant& value) {
            if (FormatFields()[static_cast<std::size_t>(index)].id == p::LineSpacing) RequireMeasurement(value.ToFloat());
            WriteFormat(o.target_, index, value);
          });
      all.push_back(Method(u"Reset", p::Reset, [](Self& o, Args&) { ResetFormat(o.target_); return Variant(); }));
      all.push_back(Get(u"Borders", p::Borders, [](Self& o) { return ObjectResult(MakeBorders(o.SharedHost(), o.target_)); }));
      return all;
    }();
    return members;
  }

  FormatTarget target_;
};

// One border (-1 top, -2 left, -3 bottom, -4 right) of the paragraphs.
class BorderObject : public TableObject<BorderObject> {
 public:
  BorderObject(HostRef host, FormatTarget target, int index)
      : TableObject(std::move(host), u"Border", Members()), target_(std::move(target)), index_(index) {}

 private:
  static Table Members() {
    namespace b = automation::disp::border;
    static const MemberOf<Self> members[] = {
        Property(u"LineStyle", b::LineStyle, Arg::Int, [](Self& o) { return Variant::I4(o.LineStyle()); },
                 [](Self& o, const Variant& value) { o.SetLineStyle(value.ToInt32()); }),
        Property(u"Visible", b::Visible, Arg::Bool, [](Self& o) { return Variant::Bool(o.LineStyle() != 0); },
                 [](Self& o, const Variant& value) { o.SetLineStyle(value.ToBool() ? 1 : 0); }),
    };
    return members;
  }

  int LineStyle() const { return ReadBorder(target_, index_); }
  void SetLineStyle(int style) const { WriteBorder(target_, index_, style); }

  FormatTarget target_;
  int index_;
};

class BordersObject : public TableObject<BordersObject> {
 public:
  BordersObject(HostRef host, FormatTarget target) : TableObject(std::move(host), u"Borders", Members()), target_(std::move(target)) {}

 private:
  static Table Members() {
    namespace b = automation::disp::borders;
    static const MemberOf<Self> members[] = {
        Method(u"Item", b::Item, {Arg::Int}, 1, [](Self& o, Args& args) {
          const int index = args[0].ToInt32();
          BorderBit(index);  // -1 top, -2 left, -3 bottom, -4 right
          return NewObject<BorderObject>(o.SharedHost(), o.target_, index);
        }),
        Get(u"Count", b::Count, [](Self&) { return Variant::I4(4); }),
        Property(u"Enable", b::Enable, Arg::Bool, [](Self& o) { return Variant::I4(o.AllSet() ? 1 : 0); },
                 [](Self& o, const Variant& value) {
                   for (int b = -1; b >= -4; --b) WriteBorder(o.target_, b, value.ToBool() ? 1 : 0);
                 }),
    };
    return members;
  }

  bool AllSet() const {
    for (int b = -1; b >= -4; --b)
      if (ReadBorder(target_, b) == 0) return false;
    return true;
  }

  FormatTarget target_;
};

}  // namespace

DispatchRef MakeParagraphFormat(HostRef host, FormatTarget target) {
  return automation::MakeDispatch<ParagraphFormatObject>(std::move(host), std::move(target));
}

DispatchRef MakeBorders(HostRef host, FormatTarget target) {
  return automation::MakeDispatch<BordersObject>(std::move(host), std::move(target));
}

}  // namespace docmodel
