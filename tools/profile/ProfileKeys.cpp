#include "tools/profile/ProfileKeys.h"

#include <array>

namespace profile {
namespace {

constexpr ValueKind T = ValueKind::Text, N = ValueKind::Number, W = ValueKind::Whole, F = ValueKind::Flag;

constexpr Key kFont[] = {
    {"east_asian_font", T}, {"latin_font", T},       {"font", T},          {"size_pt", N},
    {"italic", F},          {"bold", F},             {"underline", W},     {"underline_color", W},
    {"strikethrough", F},   {"double_strikethrough", F}, {"outline", F},   {"emboss", F},
    {"shadow", F},          {"hidden", F},           {"small_caps", F},    {"all_caps", F},
    {"color", W},           {"engrave", F},          {"subscript", F},     {"scaling_percent", W},
    {"kerning_from_pt", N}, {"animation", W},        {"character_spacing_pt", N, true},
};

constexpr Key kParagraph[] = {
    {"left_indent_pt", N},        {"right_indent_pt", N},      {"space_before_pt", N},
    {"space_before_auto", F},     {"space_after_pt", N},       {"space_after_auto", F},
    {"line_spacing_rule", W},     {"line_spacing_pt", N, true}, {"alignment", ValueKind::Alignment},
    {"widow_control", F},         {"keep_with_next", F},       {"keep_together", F},
    {"page_break_before", F},     {"no_line_number", F},       {"first_line_indent_pt", N},
    {"outline_level", W},         {"left_indent_chars", N},    {"right_indent_chars", N},
};

constexpr Key kVariant[] = {
    {"lines_before", N}, {"lines_after", N}, {"blank_before", W}, {"blank_after", W}, {"blank_size_pt", N},
};

constexpr Key kPage[] = {
    {"margins.top_pt", N},
    {"margins.bottom_pt", N},
    {"margins.left_pt", N},
    {"margins.right_pt", N},
    {"margins.gutter_pt", N},
    {"margins.gutter_position", W},
    {"paper.width_pt", N},
    {"paper.height_pt", N},
    {"headers.different_odd_even", F},
    {"numbers.on_first_page", F, false, "true", "false", true},
    {"numbers.alignment", W},
    {"numbers.start_at", W},
    {"numbers.style", W},
    {"numbers.left_indent_chars", N},
    {"numbers.right_indent_chars", N},
    {"numbers.font_size_pt", N},
    {"numbers.bold", F},
    {"numbers.font", T},
    {"odd_pages.alignment", W, true},
    {"odd_pages.left_indent_chars", N},
    {"odd_pages.right_indent_chars", N},
    {"even_pages.alignment", W, true},
    {"even_pages.left_indent_chars", N},
    {"even_pages.right_indent_chars", N},
    {"numbers.in_footers", F},
    {"grid.enabled", F, false, "1", "0", true},
    {"grid.chars_per_line", N},
    {"grid.lines_per_page", N},
    {"grid.font", T},
    {"grid.bold", F},
    {"grid.italic", F},
    {"grid.font_size_pt", N},
    {"headers.header_distance_cm", N},
    {"headers.footer_distance_cm", N},
};

constexpr std::array<std::string_view, 4> kAlignments = {"left", "centre", "right", "justify"};

}  // namespace

std::span<const Key> FontKeys() { return kFont; }
std::span<const Key> ParagraphKeys() { return kParagraph; }
std::span<const Key> VariantKeys() { return kVariant; }
std::span<const Key> PageKeys() { return kPage; }

std::string_view AlignmentName(int code) {
  return code >= 0 && code < static_cast<int>(kAlignments.size()) ? kAlignments[code] : std::string_view();
}

}  // namespace profile
