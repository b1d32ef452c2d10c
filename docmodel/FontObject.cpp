// Font: the character values of a style, or the direct character formatting of a range.

#include "docmodel/FormatAccess.h"
#include "docmodel/ModelObject.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

constexpr automation::DispId kSize = 0x8D;

std::span<const Member> FontMembers(HostProfile profile) {
  static const std::vector<Member> word = MembersOf(FontFields(), false, {});
  static const std::vector<Member> wps = MembersOf(FontFields(), true, {});
  return profile == HostProfile::Wps ? std::span<const Member>(wps) : std::span<const Member>(word);
}

class FontObject : public ModelObject, public FontSource {
 public:
  FontObject(HostRef host, FormatTarget target)
      : ModelObject(host, u"Font", FontMembers(host->profile)), target_(std::move(target)) {}
  FontValues CurrentFont() const override { return FirstFont(target_); }

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    const int index = FieldIndex(FontFields(), member.id);
    if (kind != InvokeKind::Put) return ReadFont(target_, FontFields()[static_cast<std::size_t>(index)]);
    if (member.id == kSize) RequireFontSize(args.back().ToFloat());
    WriteFont(target_, index, args.back());
    return {};
  }

  FormatTarget target_;
};

}  // namespace

DispatchRef MakeFont(HostRef host, FormatTarget target) {
  return automation::MakeDispatch<FontObject>(std::move(host), std::move(target));
}

}  // namespace docmodel
