#include "pagelayout/LayoutValues.h"

#include "automation/NarrowToFloat.h"
#include "params/TextConventions.h"

namespace pagelayout {

float ReadFloat(std::u16string_view text) { return automation::NarrowToFloat(params::ReadReal(text)); }

automation::Variant RealValue(std::u16string_view text) { return automation::Variant::Float(ReadFloat(text)); }

automation::Variant IntegerValue(std::u16string_view text) {
  return automation::Variant::I4(params::ReadInteger(text));
}

}  // namespace pagelayout
