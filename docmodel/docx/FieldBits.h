#pragma once
// The mask bit of a formatting field, whose index in its table of fields is its bit: looked up
// among the fields of the member's own type, collected once, rather than through the whole table.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace docmodel::docx {

// `Fields` is the function giving the table (FontFields, FormatFields); 0 for a member not in it.
template <auto Fields, class Member>
std::uint32_t FieldBit(Member member) {
  static const std::vector<std::pair<Member, std::uint32_t>> bits = [] {
    std::vector<std::pair<Member, std::uint32_t>> found;
    const auto fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (const auto* m = std::get_if<Member>(&fields[i].member)) found.emplace_back(*m, 1u << i);
    return found;
  }();
  for (const auto& [m, bit] : bits)
    if (m == member) return bit;
  return 0;
}

}  // namespace docmodel::docx
