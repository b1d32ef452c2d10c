#include "params/RequiredValue.h"

#include "params/InvalidArgument.h"
#include "unicode/Utf.h"

namespace params {
namespace {

std::string Counted(std::size_t count, std::string_view noun) {
  std::string text = std::to_string(count) + " ";
  text += noun;
  if (count == 1) return text;
  if (!noun.empty() && noun.back() == 'y') {
    text.back() = 'i';
    return text + "es";
  }
  return text + "s";
}

}  // namespace

void ThrowMissingValues(const std::string& where, std::size_t found, std::size_t required,
                        std::string_view noun) {
  throw InvalidArgument(where + " has " + Counted(found, noun) + ", " + std::to_string(required) +
                        " required");
}

}  // namespace params
