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
#include "docmodel/text/DocumentLimits.h"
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

// Word opens no file whose based-on chain comes back to a style ([MS-OI29500] 2.1.231) and lets a
// style be based on styles up to nine levels deep (reported): longer chains are refused.
constexpr std::size_t kMostBaseStyles = 9;

// What a style's chain gives, from its root style down to it.
struct Layers {
  FontOverride font;
  FormatOverride format;
  ListReference list;
  Notes notes;  // what the chain holds that docmodel does not keep
  std::size_t styles = 0;  // in the chain
};

// Resolves each style's chain once: a style's layers are its base's with its own read over them,
// so a sheet of n styles costs n readings however they are based on one another.
class Resolver {
 public:
  // What the defaults hold that docmodel does not keep goes to `notes`: it applies everywhere.
  Resolver(const pugi::xml_document& styles, const ThemeFonts& theme, Notes& notes) : theme_(theme) {
    for (pugi::xml_node style : styles.document_element().children("w:style")) byId_[style.attribute("w:styleId").value()] = style;
    const pugi::xml_node defaults = styles.document_element().child("w:docDefaults");
    FontValues baseFont;
    ParagraphFormatValues baseFormat;
    WordBase(baseFont, baseFormat);
    FontOverride font{0, baseFont};
    ReadRunProperties(defaults.child("w:rPrDefault").child("w:rPr"), font, notes, theme_);
    FormatOverride format{0, baseFormat};
    ReadParagraphProperties(defaults.child("w:pPrDefault").child("w:pPr"), format, notes);
    paragraphRoot_ = Layers{FontOverride{0, font.values}, FormatOverride{0, format.values}, {}, {}};
  }

  // `notes` receives what the style's chain holds that docmodel does not keep.
  StyleSnapshot Paragraph(pugi::xml_node style, Notes& notes) {
    const Layers& layers = Resolved(style.attribute("w:styleId").value(), Kind::Paragraph);
    notes.insert(layers.notes.begin(), layers.notes.end());
    StyleSnapshot snapshot;
    snapshot.name = NameOf(style);
    snapshot.font = layers.font.values;
    snapshot.format = layers.format.values;
    snapshot.list = layers.list;
    for (const auto& builtIn : kBuiltIns) snapshot.builtIn = snapshot.builtIn || snapshot.name == builtIn.name;
    return snapshot;
  }

  FontOverride Character(const std::string& id, Notes& notes) {
    const Layers& layers = Resolved(id, Kind::Character);
    notes.insert(layers.notes.begin(), layers.notes.end());
    return layers.font;
  }

 private:
  // A paragraph style's chain starts from the document defaults, a character style's from nothing
  // (its values lie over the paragraph's).
  enum class Kind { Paragraph, Character };

  const Layers& Resolved(const std::string& id, Kind kind) {
    std::vector<std::string> below;
    return Resolve(id, kind, below);
  }

  // `below`: the styles whose chain asked for this one, nearest last.
  const Layers& Resolve(const std::string& id, Kind kind, std::vector<std::string>& below) {
    auto& done = resolved_[static_cast<std::size_t>(kind)];
    if (const auto found = done.find(id); found != done.end()) return found->second;
    const Layers& root = kind == Kind::Paragraph ? paragraphRoot_ : characterRoot_;
    const auto style = byId_.find(id);
    if (id.empty() || style == byId_.end()) return root;
    if (std::find(below.begin(), below.end(), id) != below.end())
      throw DocxError("the style " + unicode::Quoted(id) + " is based on itself" +
                      (below.back() == id ? "" : " (through " + unicode::Quoted(below.back()) + ")") + ", which Word does not open");
    if (below.size() > kMostBaseStyles) TooDeep(below.front());  // before the walk down goes deeper
    below.push_back(id);
    Layers layers = Resolve(style->second.child("w:basedOn").attribute("w:val").value(), kind, below);
    below.pop_back();
    if (++layers.styles > kMostBaseStyles + 1) TooDeep(id);  // on a base resolved before
    const pugi::xml_node layer = style->second;
    ReadRunProperties(layer.child("w:rPr"), layers.font, layers.notes, theme_);
    if (kind == Kind::Paragraph) {
      ReadParagraphProperties(layer.child("w:pPr"), layers.format, layers.notes);
      const ListReference list = ReadListReference(layer.child("w:pPr").child("w:numPr"));
      if (list.list >= 0) layers.list.list = list.list;
      if (list.level >= 0) layers.list.level = list.level;
    }
    return done.emplace(id, std::move(layers)).first->second;
  }

  [[noreturn]] static void TooDeep(const std::string& id) {
    throw DocxError("the style " + unicode::Quoted(id) + " is based on a chain of more than " + std::to_string(kMostBaseStyles) +
                    " styles, more than Word allows");
  }

  const ThemeFonts& theme_;
  std::map<std::string, pugi::xml_node> byId_;
  Layers paragraphRoot_, characterRoot_;
  std::array<std::map<std::string, Layers>, 2> resolved_;  // by Kind, then style id
};

void RequireFewStyles(pugi::xml_node sheet) {
  std::size_t count = 0;
  for (pugi::xml_node style = sheet.child("w:style"); style; style = style.next_sibling("w:style"))
    if (++count > kMostStyles)
      throw DocxError("the style sheet holds more than " + std::to_string(kMostStyles) + " styles; docmodel opens at most " +
                      std::to_string(kMostStyles));
}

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
  RequireFewStyles(styles->document_element());
  Resolver resolver(*styles, sheet.theme, notes);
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
