#include "docmodel/store/BuiltInStyles.h"

#include <algorithm>

namespace docmodel {
namespace {

StyleRecord BuiltInStyle(std::u16string name, int id) {
  StyleRecord style;
  style.name = std::move(name);
  style.builtIn = true;
  style.builtInId = id;
  return style;
}

}  // namespace

std::vector<StyleRecord> BuiltInStyles() {
  std::vector<StyleRecord> styles;
  styles.push_back(BuiltInStyle(kNormalStyle, -1));
  StyleRecord header = BuiltInStyle(kHeaderStyle, -32);
  header.font.size = 9;
  header.format.alignment = 1;
  header.format.borders = {0, 0, 1, 0};  // the rule under a header
  styles.push_back(header);
  StyleRecord footer = BuiltInStyle(kFooterStyle, -33);
  footer.font.size = 9;
  styles.push_back(footer);
  std::sort(styles.begin(), styles.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return styles;
}

std::vector<StyleSnapshot> DefaultStyles() {
  std::vector<StyleSnapshot> snapshots;
  for (const StyleRecord& record : BuiltInStyles())
    snapshots.push_back({record.name, record.type, record.builtIn, record.font, record.format, record.list});
  return snapshots;
}

float NormalFontSize(const std::vector<StyleSnapshot>& styles) {
  for (const auto& style : styles)
    if (style.name == kNormalStyle) return style.font.size;
  return FontValues{}.size;
}

}  // namespace docmodel
