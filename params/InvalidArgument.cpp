#include "params/InvalidArgument.h"

#include "unicode/Utf.h"

namespace params {

std::u16string InvalidArgument::Description() const { return unicode::FromUtf8(what()); }

}  // namespace params
