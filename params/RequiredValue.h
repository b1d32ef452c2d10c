#pragma once
// Reading a required position of a split parameter list: the one place where a missing value
// becomes the invalid-argument failure, with a message that names what is missing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace params {

// Throws InvalidArgument "<where> has <found> <noun>s, <required> required", for instance
// `styleinfo: record 3 (kinds "CaseNum"): font list has 22 values, 23 required`.
[[noreturn]] void ThrowMissingValues(const std::string& where, std::size_t found, std::size_t required,
                                     std::string_view noun);

// Value k of `values`, of which the format requires `required`; otherwise the invalid-argument
// failure. `where()` builds the start of the message only when it is needed.
template <class Text, class Where>
const Text& RequiredValue(const std::vector<Text>& values, std::size_t k,
                                    std::size_t required, const Where& where,
                                    std::string_view noun = "value") {
  if (k < values.size()) return values[k];
  ThrowMissingValues(where(), values.size(), required, noun);
}

}  // namespace params
