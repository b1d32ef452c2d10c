#include "docmodel/docx/StoryReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/KeptXml.h"
#include "docmodel/docx/NumberingXml.h"
#include "docmodel/docx/ParagraphFormatXml.h"
#include "docmodel/docx/RunFormatXml.h"
#include "docmodel/docx/TableXml.h"
#include "docmodel/text/DocumentLimits.h"
#include "unicode/AsciiCase.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"
#include "xml/TextOf.h"

namespace docmodel::docx {
namespace {

// What an element holds, for the message that refuses it (in a header or footer, or standing
// between the main text's paragraphs).
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kUnkept = {{
    {"w:tbl", "a table"},           {"w:altChunk", "an embedded document"},
    {"w:drawing", "a picture"},     {"w:pict", "a picture"},            {"w:object", "an embedded object"},
    {"mc:AlternateContent", "a drawing"}, {"w:footnoteReference", "a footnote"}, {"w:endnoteReference", "an endnote"},
    {"w:commentReference", "a comment"}, {"w:commentRangeStart", "a comment"}, {"w:commentRangeEnd", "a comment"},
    {"w:annotationRef", "a comment"}, {"w:ins", "a tracked change"},    {"w:del", "a tracked change"},
    {"w:delText", "a tracked change"}, {"w:moveFrom", "a tracked change"}, {"w:moveTo", "a tracked change"},
    {"w:hyperlink", "a hyperlink"}, {"w:sym", "a symbol character"},    {"w:ptab", "a positional tab"},
    {"m:oMath", "an equation"},     {"m:oMathPara", "an equation"},     {"w:ruby", "phonetic guide text"},
}};

// Elements that hold nothing docmodel shows (a cell's properties are kept with its mark).
constexpr std::array<std::string_view, 11> kIgnored = {"w:proofErr", "w:permStart", "w:permEnd", "w:lastRenderedPageBreak", "w:rPr", "w:pPr",
                                                       "w:noProof", "w:bookmarkStart", "w:bookmarkEnd", "w:sectPr", "w:tcPr"};

// Content controls, tags and tables hold one another a few levels deep in real files; a file that
// nests them deeper is refused rather than read to the end of the stack.
constexpr int kDeepestWrapping = 64;

bool Ignored(std::string_view name) { return std::find(kIgnored.begin(), kIgnored.end(), name) != kIgnored.end(); }

[[noreturn]] void Refuse(std::string_view element, const std::string& where) {
  std::string what = element.find(':') == std::string_view::npos ? std::string(element) : "the element <" + unicode::Shortened(element) + ">";
  for (const auto& [name, phrase] : kUnkept)
    if (name == element) what = std::string(phrase);
  throw DocxError("cannot keep " + what + " in " + where + "; docmodel does not model it");
}

std::string FieldKeyword(const std::string& instruction) {
  std::string keyword;
  for (char c : instruction) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!keyword.empty()) break;
      continue;
    }
    keyword += unicode::AsciiUpper(c);
  }
  return keyword;
}

int AlignmentOfFrame(pugi::xml_node pPr) {
  static constexpr std::array<std::string_view, 5> kFrame = {"left", "center", "right", "inside", "outside"};
  const pugi::xml_node frame = pPr.child("w:framePr");
  std::string align = frame ? TextAttribute(frame, "w:xAlign").value_or("left") : TextAttribute(pPr.child("w:jc"), "w:val").value_or("left");
  if (align == "both" || align == "start") align = "left";
  if (align == "end") align = "right";
  for (std::size_t i = 0; i < kFrame.size(); ++i)
    if (kFrame[i] == align) return static_cast<int>(i);
  return 0;
}

// Wrappers of text: kept as an opening and a closing piece around the text they hold.
struct Wrapper {
  std::string_view name;
  Revision revision;
};
constexpr std::array<Wrapper, 8> kWrappers = {{{"w:hyperlink", Revision::None}, {"w:fldSimple", Revision::None},
                                               {"w:smartTag", Revision::None}, {"w:customXml", Revision::None},
                                               {"w:ins", Revision::Insertion}, {"w:moveTo", Revision::Insertion},
                                               {"w:del", Revision::Deletion}, {"w:moveFrom", Revision::Deletion}}};

const Wrapper* WrapperOf(std::string_view name) {
  for (const auto& w : kWrappers)
    if (w.name == name) return &w;
  return nullptr;
}

// A drawing laid out in the line, not floating over the text.
bool Inline(pugi::xml_node object) {
  const std::string_view name = object.name();
  if (name == "w:drawing") return static_cast<bool>(object.child("wp:inline"));
  if (name == "w:object") return true;
  if (name == "mc:AlternateContent") {
    const pugi::xml_node choice = object.child("mc:Choice");
    for (pugi::xml_node inner : choice.children()) return Inline(inner);
    return false;
  }
  if (name == "w:pict") return XmlOf(object).find("position:absolute") == std::string::npos;
  return false;
}

// The text of a w:t or w:delText as Word shows it: a line feed or carriage return written in it
// (raw or as &#10;, &#13;) is a space, as in the text of any XML element, not a break or a
// paragraph's end (reported of Word: a "\n" put into w:t shows as a space; Word writes breaks as
// w:br and w:cr). A tab stays a tab.
std::u16string TextOfRun(pugi::xml_node text) {
  std::u16string out = unicode::FromUtf8(xml::TextOf(text));
  std::replace_if(out.begin(), out.end(), [](char16_t c) { return c == u'\n' || c == u'\r'; }, u' ');
  return out;
}

// The story character a kept run child stands for, or 0 for a piece of zero width.
char16_t CharacterOf(pugi::xml_node child) {
  const std::string_view name = child.name();
  if (name == "w:footnoteReference" || name == "w:endnoteReference") return kNoteReference;
  if (name == "w:ptab") return u'\t';
  if (name == "w:sym") {
    const std::string code = child.attribute("w:char").value();
    const unsigned long value = std::strtoul(code.c_str(), nullptr, 16);  // 0 when unreadable
    return value > 0x20 && value < 0xD800 ? static_cast<char16_t>(value) : kObjectCharacter;
  }
  if (name == "w:br") return u'\u000E';  // a column break, Word's character 14
  if (name == "w:drawing" || name == "w:object" || name == "w:pict" || name == "mc:AlternateContent") return Inline(child) ? kObjectCharacter : 0;
  return 0;
}

// A length of a VML shape's style ("415.2pt", "2.5in", "3cm", "10mm", "96px") in points; zero
// when it is none of these.
float VmlLength(std::string_view style, std::string_view property) {
  for (std::size_t at = style.find(property); at != std::string_view::npos; at = style.find(property, at + 1)) {
    if (at > 0 && style[at - 1] != ';' && style[at - 1] != ' ') continue;
    std::size_t from = at + property.size();
    while (from < style.size() && style[from] == ' ') ++from;
    if (from >= style.size() || style[from] != ':') continue;
    const std::string value(style.substr(from + 1, style.find(';', from) - from - 1));  // npos: to the end
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    const std::string_view unit(end);
    static constexpr std::pair<std::string_view, float> kUnits[] = {{"pt", 1}, {"in", 72}, {"cm", 72 / 2.54f}, {"mm", 72 / 25.4f}, {"px", 0.75f}};
    for (const auto& [name, points] : kUnits)
      if (unit.starts_with(name) && number > 0) return number * points;
    return 0;
  }
  return 0;
}

// An inline drawing's extent in points (EMUs in the file, 12700 a point), or an inline VML
// picture's (its shape's style); zero when it has none.
std::pair<float, float> ExtentOf(pugi::xml_node object) {
  const pugi::xml_node extent =
      object.find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "wp:inline" && node.child("wp:extent"); }).child("wp:extent");
  const auto cx = IntAttribute(extent, "cx"), cy = IntAttribute(extent, "cy");
  if (cx && cy && *cx > 0 && *cy > 0) return {*cx / 12700.0f, *cy / 12700.0f};
  if (extent) return {0.0f, 0.0f};
  const pugi::xml_node shape = object.find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "v:shape"; });
  const std::string_view style = shape.attribute("style").value();
  const float width = VmlLength(style, "width"), height = VmlLength(style, "height");
  if (width <= 0 || height <= 0) return {0.0f, 0.0f};
  return {width, height};
}

// A floating drawing with text above and below only pushes the text down by its height and
// distances (points); others take no room in the flow.
float PushedDown(pugi::xml_node object) {
  const pugi::xml_node anchor =
      object.find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "wp:anchor" && node.child("wp:wrapTopAndBottom"); });
  if (!anchor) return 0;
  const auto cy = IntAttribute(anchor.child("wp:extent"), "cy");
  const int distances = IntAttribute(anchor, "distT").value_or(0) + IntAttribute(anchor, "distB").value_or(0);
  return cy && *cy > 0 ? (*cy + std::max(0, distances)) / 12700.0f : 0;
}

class Reader {
 public:
  Reader(StoryKind kind, const StyleSheet& styles, const std::string& where, Notes& notes)
      : kind_(kind), styles_(styles), where_(where), notes_(notes) {}

  StoryContent Read(pugi::xml_node container) {
    Blocks(container, 0);
    FinishPageNumber();
    return std::move(story_);
  }

 private:
  struct Field {
    int depth = 0;
    bool inResult = false;
    std::string instruction;
  };

  bool Main() const { return kind_ == StoryKind::Main; }

  // One level further into content controls, tags, wrappers or tables, for as long as it lives.
  class Level {
   public:
    Level(Reader& reader, const char* what) : reader_(reader) {
      if (++reader_.nesting_ > kDeepestWrapping)
        throw DocxError("cannot read " + reader_.Where() + ": " + what + " nested more than " + std::to_string(kDeepestWrapping) + " deep");
    }
    ~Level() { --reader_.nesting_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    Reader& reader_;
  };
  static constexpr char kWrappers[] = "content controls and tags";

  void Blocks(pugi::xml_node container, int depth) {
    for (pugi::xml_node child : container.children()) {
      const std::string_view name = child.name();
      if (name == "w:p") Paragraph(child, depth);
      else if (name == "w:tbl" && Main()) Table(child, depth + 1);
      else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") Bookmark(child, 0);
      else if ((name == "w:sdt" || name == "w:customXml") && Main() && depth == 0) {
        // In the body, kept around the paragraphs and tables it holds (a table of contents).
        const Level level(*this, kWrappers);
        KeepBlock(KeptKind::Open, name == "w:sdt" ? SdtShell(child) : WrapperShell(child));
        Blocks(name == "w:sdt" ? child.child("w:sdtContent") : child, depth);
        KeepBlock(KeptKind::Close, "");
      } else if (name == "w:altChunk" && Main() && depth == 0) {
        KeepBlock(KeptKind::Point, XmlOf(child));  // an embedded document, which Word imports where it stands
      } else if (name == "w:sdt") {
        const Level level(*this, kWrappers);
        Blocks(Unwrapped(child), depth);
      } else if (name == "w:customXml") {
        const Level level(*this, kWrappers);
        notes_.insert("tags on text (the text is kept)");
        Blocks(child, depth);
      } else if (name == "w:customXmlPr" || name == "w:sdtPr" || name == "w:sdtEndPr") {
      } else if (Main() && RangeMarkup(name)) {
        Keep(KeptKind::Point, XmlOf(child));  // stands where the next paragraph starts
      } else if (!Ignored(name)) Refuse(name, Where());
    }
  }

  // The start or end of a range (a comment's, a moved text's, an editing permission's), which may
  // stand between paragraphs as well as in them.
  static bool RangeMarkup(std::string_view name) {
    return name.ends_with("RangeStart") || name.ends_with("RangeEnd");
  }

  // A table's cells give their paragraphs to the story; the last paragraph of a cell ends with
  // the end-of-cell mark, and every row with a paragraph of its own, the end-of-row mark.
  void Table(pugi::xml_node tbl, int depth) {
    const Level level(*this, "tables");
    const auto table = std::make_shared<const KeptTable>(
        KeptTable{ReadTableFormat(tbl), ShellOf(tbl, {"w:tr", "w:sdt", "w:customXml", "w:bookmarkStart", "w:bookmarkEnd"})});
    Rows(tbl, depth, table);
  }

  void Rows(pugi::xml_node parent, int depth, const std::shared_ptr<const KeptTable>& table) {
    for (pugi::xml_node child : parent.children()) {
      const std::string_view name = child.name();
      if (name == "w:tr") Row(child, depth, table);
      else if (name == "w:sdt" || name == "w:customXml") {
        const Level level(*this, kWrappers);
        Rows(name == "w:sdt" ? Unwrapped(child) : child, depth, table);
      }
      else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") Bookmark(child, 0);
    }
  }

  void Row(pugi::xml_node tr, int depth, const std::shared_ptr<const KeptTable>& table) {
    Cells(tr, depth);
    ContentParagraph end;
    end.style = styles_.defaultParagraphStyle;
    end.tableDepth = depth;
    end.mark = MarkKind::RowEnd;
    end.tableMark = std::make_shared<const TableMark>(
        TableMark{.xml = ShellOf(tr, {"w:tc", "w:sdt", "w:customXml", "w:bookmarkStart", "w:bookmarkEnd"}), .row = ReadRowFormat(tr), .table = table});
    Push(std::move(end));
  }

  void Cells(pugi::xml_node parent, int depth) {
    for (pugi::xml_node child : parent.children()) {
      const std::string_view name = child.name();
      if (name == "w:tc") Cell(child, depth);
      else if (name == "w:sdt" || name == "w:customXml") {
        const Level level(*this, kWrappers);
        Cells(name == "w:sdt" ? Unwrapped(child) : child, depth);
      }
      else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") Bookmark(child, 0);
    }
  }

  void Cell(pugi::xml_node tc, int depth) {
    const std::size_t before = story_.paragraphs.size();
    Blocks(tc, depth);
    // A cell ends with a paragraph of its own; one that ends with a table gets an empty one.
    if (story_.paragraphs.size() == before || story_.paragraphs.back().tableDepth != depth || story_.paragraphs.back().mark != MarkKind::Paragraph) {
      ContentParagraph empty;
      empty.style = styles_.defaultParagraphStyle;
      empty.tableDepth = depth;
      Push(std::move(empty));
    }
    ContentParagraph& last = story_.paragraphs.back();
    last.mark = MarkKind::CellEnd;
    last.tableMark = std::make_shared<const TableMark>(
        TableMark{.xml = ShellOf(tc, {"w:p", "w:tbl", "w:sdt", "w:customXml", "w:bookmarkStart", "w:bookmarkEnd"}), .cell = ReadCellFormat(tc)});
  }

  // A content control (Word wraps its page-number footers in one) holds its content in place.
  pugi::xml_node Unwrapped(pugi::xml_node sdt) {
    notes_.insert("content controls (their content is kept)");
    return sdt.child("w:sdtContent");
  }

  std::string Where() const {
    return where_ + (Main() ? ", paragraph " + std::to_string(story_.paragraphs.size() + 1) : "");
  }

  void Paragraph(pugi::xml_node p, int depth) {
    paragraph_ = ContentParagraph{};
    paragraph_.tableDepth = depth;
    pageFields_ = 0;
    const pugi::xml_node pPr = p.child("w:pPr");
    if (pPr.child("w:numPr") && !Main()) Refuse("list numbering", Where());
    if (Main()) {
      paragraph_.keptFormat = KeptProperties(pPr);
      paragraph_.list = ReadListReference(pPr.child("w:numPr"));
      // The reader of the whole file makes the section, its kept XML and page setup, of the node.
      if (pugi::xml_node sectPr = pPr.child("w:sectPr")) {
        paragraph_.sectionEnd = std::make_shared<const SectionBreak>();
        story_.sectionBreaks.push_back(sectPr);
      }
    }
    if (pPr.child("w:sectPr") && !Main()) Refuse("a section break", Where());
    const std::string styleId = pPr.child("w:pStyle").attribute("w:val").value();
    const auto style = styles_.paragraphNames.find(styleId);
    if (!styleId.empty() && style == styles_.paragraphNames.end()) notes_.insert("paragraphs of the missing style " + unicode::Quoted(styleId) + " (given the default style)");
    paragraph_.style = style != styles_.paragraphNames.end() ? style->second : styles_.defaultParagraphStyle;
    ReadParagraphProperties(pPr, paragraph_.format, notes_);
    FontOverride mark;
    ReadRunProperties(pPr.child("w:rPr"), mark, notes_, styles_.theme);
    for (pugi::xml_node child : p.children()) InlineContent(child);
    paragraph_.runs.push_back({1, mark});
    if (std::all_of(paragraph_.runs.begin(), paragraph_.runs.end(), [](const ContentRun& r) { return r.font.mask == 0; })) paragraph_.runs.clear();
    Fields(pPr);
    Push(std::move(paragraph_));
  }

  void Push(ContentParagraph paragraph) {
    offset_ += static_cast<int>(paragraph.text.size()) + 1;
    story_.paragraphs.push_back(std::move(paragraph));
  }

  int Here() const { return offset_ + static_cast<int>(paragraph_.text.size()); }

  void Keep(KeptKind kind, std::string xml, Revision revision = Revision::None) {
    story_.kept.push_back({Here(), kind, std::move(xml), revision});
  }

  // Between paragraphs: where the next paragraph starts.
  void KeepBlock(KeptKind kind, std::string xml) {
    story_.kept.push_back({.offset = offset_, .kind = kind, .xml = std::move(xml), .block = true});
  }

  void InlineContent(pugi::xml_node child) {
    const std::string_view name = child.name();
    if (name != "w:r" && name != "w:bookmarkStart" && name != "w:bookmarkEnd") {
      const Level level(*this, kWrappers);
      return Wrapped(child, name);
    }
    if (name == "w:r") Run(child);
    else Bookmark(child, static_cast<int>(paragraph_.text.size()));
  }

  // Anything of a paragraph but its runs and bookmarks.
  void Wrapped(pugi::xml_node child, std::string_view name) {
    if (name == "w:fldSimple" && !Main()) {
      fields_.push_back(child.attribute("w:instr").value());
    } else if (name == "w:sdt" && Main()) {
      // Kept whole but for its content, which is the story's.
      Keep(KeptKind::Open, SdtShell(child));
      for (pugi::xml_node inner : child.child("w:sdtContent").children()) InlineContent(inner);
      Keep(KeptKind::Close, "");
    } else if (name == "w:sdt") {
      for (pugi::xml_node inner : Unwrapped(child).children()) InlineContent(inner);
    } else if (const Wrapper* wrapper = Main() ? WrapperOf(name) : nullptr) {
      Keep(KeptKind::Open, WrapperShell(child), wrapper->revision);
      for (pugi::xml_node inner : child.children())
        if (!PropertiesOf(inner)) InlineContent(inner);
      Keep(KeptKind::Close, "", wrapper->revision);
    } else if (name == "w:smartTag" || name == "w:customXml") {
      for (pugi::xml_node inner : child.children()) InlineContent(inner);  // tags mark text; the text stays
      notes_.insert("tags on text (the text is kept)");
    } else if (Ignored(name)) {
    } else if (Main()) Keep(KeptKind::Point, XmlOf(child));
    else Refuse(name, Where());
  }

  // A wrapper's own properties (w:smartTagPr, w:customXmlPr) stay in its kept shell.
  static bool PropertiesOf(pugi::xml_node child) {
    const std::string_view name = child.name();
    return name.size() > 2 && name.substr(name.size() - 2) == "Pr";
  }

  static std::string WrapperShell(pugi::xml_node wrapper) {
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_child(wrapper.name());
    for (pugi::xml_attribute a : wrapper.attributes()) copy.append_attribute(a.name()).set_value(a.value());
    for (pugi::xml_node child : wrapper.children())
      if (PropertiesOf(child)) copy.append_copy(child);
    return XmlOf(copy);
  }

  // The paragraph properties docmodel keeps without formatting by them: list numbering (which it
  // counts and lays out) and a frame.
  static std::shared_ptr<const std::string> KeptProperties(pugi::xml_node pPr) {
    if (!pPr.child("w:framePr") && !pPr.child("w:numPr")) return nullptr;
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_child("w:pPr");
    for (const char* name : {"w:framePr", "w:numPr"})
      if (pugi::xml_node kept = pPr.child(name)) copy.append_copy(kept);
    return std::make_shared<const std::string>(XmlOf(copy));
  }

  // A content control without its content: the content goes back into its w:sdtContent.
  static std::string SdtShell(pugi::xml_node sdt) {
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_child("w:sdt");
    for (pugi::xml_attribute a : sdt.attributes()) copy.append_attribute(a.name()).set_value(a.value());
    for (pugi::xml_node child : sdt.children())
      if (std::string_view(child.name()) == "w:sdtContent") copy.append_child("w:sdtContent");
      else copy.append_copy(child);
    return XmlOf(copy);
  }

  void Run(pugi::xml_node r) {
    const pugi::xml_node rPr = r.child("w:rPr");
    FontOverride font;
    if (const pugi::xml_attribute rStyle = rPr.child("w:rStyle").attribute("w:val")) {
      const auto found = styles_.characterStyles.find(rStyle.value());
      if (found != styles_.characterStyles.end()) font = found->second;
    }
    ReadRunProperties(rPr, font, notes_, styles_.theme);
    if (auto fit = IntAttribute(rPr.child("w:fitText"), "w:val")) paragraph_.fitTextWidth = PointsOfTwips(*fit);
    for (pugi::xml_node child : r.children()) RunChild(child, rPr, font);
  }

  void RunChild(pugi::xml_node child, pugi::xml_node rPr, const FontOverride& font) {
    const std::string_view name = child.name();
    if (!Main()) return HeaderFooterRunChild(child, font);
    if (name == "w:t" || name == "w:delText") Append(TextOfRun(child), font);
    else if (name == "w:tab") Append(u"\t", font);
    else if (name == "w:br" && std::string_view(child.attribute("w:type").value()) != "column")
      Append(std::string_view(child.attribute("w:type").value()) == "page" ? u"\f" : u"\v", font);
    else if (name == "w:cr") Append(u"\v", font);
    else if (name == "w:noBreakHyphen") Append(u"\u2011", font);
    else if (name == "w:softHyphen") Append(u"\u00AD", font);
    else if (Ignored(name)) return;
    else if (const char16_t c = CharacterOf(child)) {
      Keep(KeptKind::Character, RunOf(rPr, child));
      if (name == "w:footnoteReference") story_.footnotes.push_back({story_.kept.size() - 1, child.attribute("w:id").value()});
      const auto [width, height] = ExtentOf(child);
      story_.kept.back().width = width;
      story_.kept.back().height = height;
      Append(std::u16string(1, c), font);
    } else {
      Keep(KeptKind::Point, RunOf(rPr, child));
      story_.kept.back().height = PushedDown(child);
      story_.kept.back().anchored = name == "w:drawing" || name == "w:pict" || name == "w:object" || name == "mc:AlternateContent";
    }
  }

  void HeaderFooterRunChild(pugi::xml_node child, const FontOverride& font) {
    const std::string_view name = child.name();
    if (name == "w:fldChar") return FieldChar(child.attribute("w:fldCharType").value());
    if (name == "w:instrText") {
      if (field_.depth > 0 && !field_.inResult) field_.instruction += xml::TextOf(child);
      return;
    }
    if (field_.depth > 0) return;  // a field's instruction or shown result: the field stands for it
    if (name == "w:pgNum") return fields_.push_back("PAGE");  // the older form of a page number
    if (name == "w:t") Append(TextOfRun(child), font);
    else if (name == "w:tab") Append(u"\t", font);
    else if (name == "w:br") {
      const std::string type = child.attribute("w:type").value();
      if (type == "column") Refuse("a column break", Where());
      Append(type == "page" ? u"\f" : u"\v", font);
    } else if (name == "w:cr") Append(u"\v", font);
    else if (name == "w:noBreakHyphen") Append(u"\u2011", font);
    else if (name == "w:softHyphen") Append(u"\u00AD", font);
    else if (!Ignored(name)) Refuse(name, Where());
  }

  void FieldChar(std::string_view type) {
    if (type == "begin") {
      if (field_.depth++ == 0) field_ = Field{1, false, ""};
    } else if (type == "separate") {
      if (field_.depth == 1) field_.inResult = true;
    } else if (type == "end" && field_.depth > 0) {
      if (--field_.depth == 0) fields_.push_back(field_.instruction);
    }
  }

  void Append(std::u16string_view text, const FontOverride& font) {
    if (text.empty()) return;
    if ((characters_ += text.size()) > kMostCharacters)
      throw DocxError("cannot read " + where_ + ": more than " + std::to_string(kMostCharacters) +
                      " characters; docmodel opens at most " + std::to_string(kMostCharacters));
    paragraph_.text += text;
    const int length = static_cast<int>(text.size());
    if (!paragraph_.runs.empty() && paragraph_.runs.back().font == font) paragraph_.runs.back().length += length;
    else paragraph_.runs.push_back({length, font});
  }

  // In a header or footer, a page number is the field docmodel keeps, alone in its paragraph.
  void Fields(pugi::xml_node pPr) {
    for (const auto& instruction : fields_) {
      const std::string keyword = FieldKeyword(instruction);
      if (keyword != "PAGE") throw DocxError("cannot keep the field " + (keyword.empty() ? std::string("without instruction") : unicode::Shortened(keyword)) + " in " + Where() + "; docmodel keeps page numbers only");
      ++pageFields_;
    }
    fields_.clear();
    if (pageFields_ == 0) {
      if (pPr.child("w:framePr") && !Main()) Refuse("a text frame", Where());
      return;
    }
    if (!paragraph_.text.empty())
      throw DocxError("cannot keep the page number beside the text " + unicode::Quoted(paragraph_.text) + " in " + Where() +
                      "; docmodel keeps a page number in a paragraph of its own");
    if (story_.pageNumber) throw DocxError("cannot keep a second page number in " + Where());
    story_.pageNumber = true;
    story_.pageNumberAlignment = AlignmentOfFrame(pPr);
    pageParagraph_ = static_cast<int>(story_.paragraphs.size());
  }

  // The page-number paragraph is docmodel's page-number frame; as the story's only paragraph it is
  // the story's empty paragraph as well.
  void FinishPageNumber() {
    if (!story_.pageNumber || story_.paragraphs.size() == 1) return;
    story_.paragraphs.erase(story_.paragraphs.begin() + pageParagraph_);
  }

  void Bookmark(pugi::xml_node node, int inParagraph) {
    const std::string id = node.attribute("w:id").value();
    const int at = offset_ + inParagraph;
    if (std::string_view(node.name()) == "w:bookmarkStart") {
      const std::string name = node.attribute("w:name").value();
      if (!Main()) {
        notes_.insert("bookmarks in headers and footers");
        return;
      }
      if (name.empty() || name[0] == '_') {
        // Word's hidden bookmarks (the targets of cross-references and of a table of contents'
        // links), which no bookmark of docmodel may be named like: kept where they stand.
        hidden_.insert(id);
        story_.kept.push_back({.offset = at, .kind = KeptKind::Point, .xml = XmlOf(node)});
        return;
      }
      open_[id] = {unicode::FromUtf8(name), at};
      return;
    }
    if (hidden_.erase(id)) {
      story_.kept.push_back({.offset = at, .kind = KeptKind::Point, .xml = XmlOf(node)});
      return;
    }
    const auto start = open_.find(id);
    if (start == open_.end()) return;
    story_.bookmarks.push_back({start->second.first, start->second.second, at});
    open_.erase(start);
  }

  StoryKind kind_;
  const StyleSheet& styles_;
  std::string where_;
  Notes& notes_;
  StoryContent story_;
  ContentParagraph paragraph_;
  Field field_;
  std::vector<std::string> fields_;
  int pageFields_ = 0, pageParagraph_ = 0;
  int offset_ = 0;
  int nesting_ = 0;  // content controls, tags, wrappers and tables entered
  std::size_t characters_ = 0;
  std::map<std::string, std::pair<std::u16string, int>> open_;
  std::set<std::string> hidden_;  // ids of the hidden bookmarks started and not yet ended
};

}  // namespace

StoryContent ReadStory(pugi::xml_node container, StoryKind kind, const StyleSheet& styles, const std::string& where, Notes& notes) {
  return Reader(kind, styles, where, notes).Read(container);
}

}  // namespace docmodel::docx
