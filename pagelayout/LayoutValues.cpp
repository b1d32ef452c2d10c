#include "pagelayout/LayoutValues.h"

#include "params/TextConventions.h"

namespace pagelayout {

float ReadFloat(std::u16string_view text) { return static_cast<float>(params::ReadReal(text)); }

automation::Variant RealValue(std::u16string_view text) { return automation::Variant::Float(ReadFloat(text)); }

automation::Variant IntegerValue(std::u16string_view text) {
  return automation::Variant::I4(params::ReadInteger(text));
}

}  // namespace pagelayout
