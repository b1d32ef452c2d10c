// ParagraphFormat, Borders and Border: the paragraph values of a style, or the direct paragraph
// formatting of every paragraph a range touches.

#include "docmodel/FormatAccess.h"
#include "docmodel/ModelObject.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

constexpr automation::DispId kLineSpacing = 0x6D;

class ParagraphFormatObject : public ModelObject, public FormatSource {
 public:
  ParagraphFormatObject(HostRef host, FormatTarget target)
      : ModelObject(std::move(host), u"ParagraphFormat", Members()), target_(std::move(target)) {}
  ParagraphFormatValues CurrentFormat() const override { return FirstFormat(target_); }

 private:
  static std::span<const Member> Members() {
    static const std::vector<Member> members =
        MembersOf(FormatFields(), false, {{u"Reset", 0x138, kMethod}, {u"Borders", 0x44C, kGet}});
    return members;
  }

  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    if (member.id == 0x138) {
      ResetFormat(target_);
      return {};
    }
    if (member.id == 0x44C) return Variant::Object(MakeBorders(SharedHost(), target_));
    const int index = FieldIndex(FormatFields(), member.id);
    if (kind != InvokeKind::Put) return ReadFormat(target_, FormatFields()[static_cast<std::size_t>(index)]);
    if (member.id == kLineSpacing) RequireMeasurement(args.back().ToFloat());
    WriteFormat(target_, index, args.back());
    return {};
  }

  FormatTarget target_;
};

const Member kBordersMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x02, kGet},
    {u"Enable", 0x03, kGet | kPut},
};

const Member kBorderMembers[] = {
    {u"LineStyle", 0x03, kGet | kPut},
    {u"Visible", 0x00, kGet | kPut},
};

class BorderObject : public ModelObject {
 public:
  BorderObject(HostRef host, FormatTarget target, int index)
      : ModelObject(std::move(host), u"Border", kBorderMembers), target_(std::move(target)), index_(index) {}

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    if (kind != InvokeKind::Put) {
      const int style = ReadBorder(target_, index_);
      return member.id == 0x00 ? Variant::Bool(style != 0) : Variant::I4(style);
    }
    const int value = member.id == 0x00 ? (args.back().ToBool() ? 1 : 0) : args.back().ToInt32();
    WriteBorder(target_, index_, value);
    return {};
  }

  FormatTarget target_;
  int index_;
};

class BordersObject : public ModelObject {
 public:
  BordersObject(HostRef host, FormatTarget target) : ModelObject(std::move(host), u"Borders", kBordersMembers), target_(std::move(target)) {}

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    switch (member.id) {
      case 0x00: {
        const int index = args[0].ToInt32();
        BorderBit(index);  // -1 top, -2 left, -3 bottom, -4 right
        return NewObject<BorderObject>(SharedHost(), target_, index);
      }
      case 0x02: return Variant::I4(4);
      default:
        if (kind != InvokeKind::Put) {
          for (int b = -1; b >= -4; --b)
            if (ReadBorder(target_, b) == 0) return Variant::I4(0);
          return Variant::I4(1);
        }
        for (int b = -1; b >= -4; --b) WriteBorder(target_, b, args.back().ToBool() ? 1 : 0);
        return {};
    }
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
