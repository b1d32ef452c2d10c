#include "docmodel/docx/StylesXml.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/NumberingXml.h"
#include "docmodel/docx/ParagraphFormatXml.h"
#include "docmodel/docx/RunFormatXml.h"
#include "docmodel/store/BuiltInStyles.h"
#include "docmodel/text/Properties.h"
#include "unicode/AsciiCase.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"
#include "xml/ElementWalk.h"

namespace docmodel::docx {
namespace {

struct BuiltIn {
  std::string_view wordName;  // w:name, compared without letter case
  std::string_view id;
  const char16_t* name;
};
constexpr std::array<BuiltIn, 3> kBuiltIns = {{{"Normal", "Normal", kNormalStyle}, {"header", "Header", kHeaderStyle}, {"footer", "Footer", kFooterStyle}}};

bool SameLetters(std::string_view a, std::string_view b) { return unicode::EqualsIgnoringAsciiCase(a, b); }

std::u16string NameOf(pugi::xml_node style) {
  const std::string wordName = TextAttribute(style.child("w:name"), "w:val").value_or(style.attribute("w:styleId").value());
  for (const auto& builtIn : kBuiltIns)
    if (SameLetters(wordName, builtIn.wordName)) return builtIn.name;
  return unicode::FromUtf8(wordName);
}

// Word's values where neither the defaults nor a style says anything.
void WordBase(FontValues& font, ParagraphFormatValues& format) {
  font = FontValues{};
  font.size = 10;
  format = ParagraphFormatValues{};
  format.widowControl = 0;
}

class Resolver {
 public:
  // What the defaults hold that docmodel does not keep goes to `notes`: it applies everywhere.
  Resolver(const pugi::xml_document& styles, const ThemeFonts& theme, Notes& notes) : theme_(theme) {
    for (pugi::xml_node style : styles.document_element().children("w:style")) byId_[style.attribute("w:styleId").value()] = style;
    const pugi::xml_node defaults = styles.document_element().child("w:docDefaults");
    WordBase(baseFont_, baseFormat_);
    FontOverride font{0, baseFont_};
    ReadRunProperties(defaults.child("w:rPrDefault").child("w:rPr"), font, notes, theme_);
    baseFont_ = font.values;
    FormatOverride format{0, baseFormat_};
    ReadParagraphProperties(defaults.child("w:pPrDefault").child("w:pPr"), format, notes);
    baseFormat_ = format.values;
  }

  // The chain from the root style down to `id`.
  std::vector<pugi::xml_node> Chain(const std::string& id) const {
    std::vector<pugi::xml_node> chain;
    std::set<std::string> seen;
    for (std::string at = id; !at.empty() && seen.insert(at).second;) {
      const auto found = byId_.find(at);
      if (found == byId_.end()) break;
      chain.push_back(found->second);
      at = found->second.child("w:basedOn").attribute("w:val").value();
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
  }

  // `notes` receives what the style's chain holds that docmodel does not keep.
  StyleSnapshot Paragraph(pugi::xml_node style, Notes& notes) const {
    StyleSnapshot snapshot;
    snapshot.name = NameOf(style);
    FontOverride font{0, baseFont_};
    FormatOverride format{0, baseFormat_};
    for (pugi::xml_node layer : Chain(style.attribute("w:styleId").value())) {
      ReadRunProperties(layer.child("w:rPr"), font, notes, theme_);
      ReadParagraphProperties(layer.child("w:pPr"), format, notes);
      const ListReference list = ReadListReference(layer.child("w:pPr").child("w:numPr"));
      if (list.list >= 0) snapshot.list.list = list.list;
      if (list.level >= 0) snapshot.list.level = list.level;
    }
    snapshot.font = font.values;
    snapshot.format = format.values;
    for (const auto& builtIn : kBuiltIns) snapshot.builtIn = snapshot.builtIn || snapshot.name == builtIn.name;
    return snapshot;
  }

  FontOverride Character(const std::string& id, Notes& notes) const {
    FontOverride font;
    for (pugi::xml_node layer : Chain(id)) ReadRunProperties(layer.child("w:rPr"), font, notes, theme_);
    return font;
  }

 private:
  const ThemeFonts& theme_;
  std::map<std::string, pugi::xml_node> byId_;
  FontValues baseFont_;
  ParagraphFormatValues baseFormat_;
};

void AddBuiltInsMissing(StyleSheet& sheet) {
  for (const auto& builtIn : kBuiltIns) {
    const bool present = std::any_of(sheet.paragraphStyles.begin(), sheet.paragraphStyles.end(), [&](const auto& s) { return s.name == builtIn.name; });
    if (present) continue;
    // docmodel's own values stand for a style the file lacks; take the Normal style's as Word does.
    auto normal = std::find_if(sheet.paragraphStyles.begin(), sheet.paragraphStyles.end(), [](const auto& s) { return s.name == kNormalStyle; });
    if (normal == sheet.paragraphStyles.end() || builtIn.name == std::u16string_view(kNormalStyle)) continue;
    StyleSnapshot copy = *normal;
    copy.name = builtIn.name;
    sheet.paragraphStyles.push_back(copy);
  }
}

std::string NewId(const std::u16string& name, const std::set<std::string>& taken) {
  std::string ascii;
  for (char16_t c : name)
    if (c < 0x80 && std::isalnum(static_cast<unsigned char>(c))) ascii += static_cast<char>(c);
  if (ascii.size() != name.size() || ascii.empty() || std::isdigit(static_cast<unsigned char>(ascii[0]))) ascii = "Style";
  std::string id = ascii;
  for (int n = 1; taken.count(id); ++n) id = ascii + std::to_string(n);
  return id;
}

std::map<std::u16string, std::string> AssignIds(const std::vector<StyleSnapshot>& styles, const std::map<std::u16string, std::string>& known,
                                                 std::set<std::string> taken) {
  std::map<std::u16string, std::string> ids;
  for (const auto& builtIn : kBuiltIns) {
    ids[builtIn.name] = known.count(builtIn.name) ? known.at(builtIn.name) : std::string(builtIn.id);
    taken.insert(ids[builtIn.name]);
  }
  for (const auto& style : styles) {
    if (ids.count(style.name)) continue;
    auto found = known.find(style.name);
    ids[style.name] = found != known.end() && !taken.count(found->second) ? found->second : NewId(style.name, taken);
    taken.insert(ids[style.name]);
  }
  return ids;
}

void WriteStyle(pugi::xml_node root, const StyleSnapshot& style, const std::string& id, float lineUnit, const ThemeFonts& theme) {
  pugi::xml_node node = root.append_child("w:style");
  node.append_attribute("w:type").set_value(style.type == 2 ? "character" : "paragraph");
  if (style.name == kNormalStyle) node.append_attribute("w:default").set_value("1");
  node.append_attribute("w:styleId").set_value(id.c_str());
  std::string wordName = unicode::ToUtf8(style.name);
  for (const auto& builtIn : kBuiltIns)
    if (style.name == builtIn.name) wordName = builtIn.wordName;
  AddValue(node, "w:name", wordName);
  node.append_child("w:qFormat");
  if (style.type != 2) {
    pugi::xml_node pPr = node.append_child("w:pPr");
    WriteParagraphProperties(pPr, FormatOverride{kAllFields, style.format}, style.font.size, lineUnit);
    WriteListReference(pPr, style.list);  // resolved through the base styles, which are not written
  }
  // A style's values are resolved through its base styles, so which of its names came from the
  // theme is not known: a name the theme gives is written as the theme's.
  constexpr std::uint8_t kAllSlots = kThemedEastAsia | kThemedAscii | kThemedHAnsi;
  WriteRunProperties(node.append_child("w:rPr"), FontOverride{kAllFields, style.font, kAllSlots}, theme);
}

void StartStylesPart(pugi::xml_document& styles) {
  pugi::xml_node root = styles.append_child("w:styles");
  root.append_attribute("xmlns:w").set_value(kWordNamespace);
  pugi::xml_node defaults = root.append_child("w:docDefaults");
  pugi::xml_node lang = defaults.append_child("w:rPrDefault").append_child("w:rPr").append_child("w:lang");
  lang.append_attribute("w:val").set_value("en-US");
  lang.append_attribute("w:eastAsia").set_value("zh-CN");
  defaults.append_child("w:pPrDefault");
}

}  // namespace

StyleSheet ReadStyles(const pugi::xml_document* styles, const ThemeFonts& theme, Notes& notes) {
  StyleSheet sheet;
  sheet.theme = theme;
  if (!styles) {
    sheet.paragraphStyles = DefaultStyles();
    return sheet;
  }
  const Resolver resolver(*styles, sheet.theme, notes);
  std::set<std::u16string> names;
  for (pugi::xml_node style : styles->document_element().children("w:style")) {
    const std::string type = style.attribute("w:type").value();
    const std::string id = style.attribute("w:styleId").value();
    if (type == "character") sheet.characterStyles[id] = resolver.Character(id, sheet.characterNotes[id]);
    if (type != "paragraph") continue;
    Notes styleNotes;
    StyleSnapshot snapshot = resolver.Paragraph(style, styleNotes);
    sheet.paragraphNotes[snapshot.name].merge(styleNotes);
    sheet.paragraphNames[id] = snapshot.name;
    if (style.attribute("w:default").as_bool()) sheet.defaultParagraphStyle = snapshot.name;
    if (!names.insert(snapshot.name).second) continue;  // a second style of the same name: paragraphs use the first
    sheet.ids[snapshot.name] = id;
    sheet.paragraphStyles.push_back(std::move(snapshot));
  }
  AddBuiltInsMissing(sheet);
  return sheet;
}

void CollectCharacterStyles(pugi::xml_node story, std::set<std::string>& ids) {
  xml::ForEachElementBelow(story, [&](pugi::xml_node node) {
    if (std::string_view(node.name()) == "w:rStyle") ids.insert(node.attribute("w:val").value());
  });
}

void NoteStylesInUse(const StyleSheet& sheet, const DocumentContent& content, const std::set<std::string>& characterIds, Notes& notes) {
  std::set<std::u16string> used;
  for (const auto& paragraph : content.paragraphs) used.insert(paragraph.style);
  for (const auto* stories : {&content.headers, &content.footers})
    for (const auto& story : *stories)
      for (const auto& paragraph : story.paragraphs) used.insert(paragraph.style);
  for (const auto& name : used)
    if (const auto found = sheet.paragraphNotes.find(name); found != sheet.paragraphNotes.end()) notes.insert(found->second.begin(), found->second.end());
  for (const auto& id : characterIds)
    if (const auto found = sheet.characterNotes.find(id); found != sheet.characterNotes.end()) notes.insert(found->second.begin(), found->second.end());
}

std::map<std::u16string, std::string> WriteStyles(pugi::xml_document& styles, const std::vector<StyleSnapshot>& paragraphStyles,
                                                  const std::map<std::u16string, std::string>& ids, float lineUnit, const ThemeFonts& theme) {
  if (!styles.document_element()) StartStylesPart(styles);
  pugi::xml_node root = styles.document_element();
  std::set<std::string> taken;
  for (pugi::xml_node style = root.child("w:style"); style;) {
    pugi::xml_node next = style.next_sibling("w:style");
    if (std::string_view(style.attribute("w:type").value()) == "paragraph") root.remove_child(style);
    else taken.insert(style.attribute("w:styleId").value());
    style = next;
  }
  const auto written = AssignIds(paragraphStyles, ids, taken);
  std::set<std::string> present;
  for (const auto& style : paragraphStyles) {
    WriteStyle(root, style, written.at(style.name), lineUnit, theme);
    present.insert(written.at(style.name));
  }
  // Character styles linked to a paragraph style that is gone lose the link.
  for (pugi::xml_node style : root.children("w:style"))
    if (pugi::xml_node link = style.child("w:link"); link && !present.count(link.attribute("w:val").value()) && !taken.count(link.attribute("w:val").value()))
      style.remove_child(link);
  return written;
}

}  // namespace docmodel::docx
