// Font: the character values of a style, or the direct character formatting of a range.

#include "automation/WordDispIds.h"
#include "docmodel/objects/FormatAccess.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class FontObject : public TableObject<FontObject>, public FontSource {
 public:
  FontObject(HostRef host, FormatTarget&& target) : TableObject(host, u"Font", Members(host->profile)), target_(std::move(target)) {}
  FontValues CurrentFont() const override { return FirstFont(target_); }

 private:
  // The font's values; the WPS-like profile has the members only that word processor's font has.
  static Table Members(HostProfile profile) {
    static const auto make = [](bool withWpsOnly) {
      auto members = FieldMembers<Self>(
          FontFields(), withWpsOnly, [](Self& o, const FontField& field) { return ReadFont(o.target_, field); },
          [](Self& o, int index, const Variant& value) {
            if (FontFields()[static_cast<std::size_t>(index)].id == automation::disp::font::Size) RequireFontSize(value.ToFloat());
            WriteFont(o.target_, index, value);
          });
      members.push_back(LatinName());
      return members;
    };
    static const std::vector<MemberOf<Self>> word = make(false), wps = make(true);
    return profile == HostProfile::Wps ? Table(wps) : Table(word);
  }

  // Font.Name is the Latin font, as in Word: it reads the ASCII slot (NameAscii) and writes both
  // Latin slots, ASCII and high-ANSI (NameOther); NameFarEast stays.
  static MemberOf<Self> LatinName() {
    namespace f = automation::disp::font;
    static const int ascii = FieldIndex(FontFields(), f::NameAscii), other = FieldIndex(FontFields(), f::NameOther);
    return Property(
        u"Name", f::Name, Arg::Text,
        [](Self& o) { return ReadFont(o.target_, FontFields()[static_cast<std::size_t>(ascii)]); },
        [](Self& o, const Variant& value) { WriteFont(o.target_, {ascii, other}, value); });
  }

  FormatTarget target_;
};

}  // namespace

DispatchRef MakeFont(HostRef host, FormatTarget target) {
  return automation::MakeDispatch<FontObject>(std::move(host), std::move(target));
}

}  // namespace docmodel
