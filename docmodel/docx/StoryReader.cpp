#include "docmodel/docx/StoryReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>

#include "docmodel/DocumentLimits.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/ParagraphFormatXml.h"
#include "docmodel/docx/RunFormatXml.h"
#include "unicode/AsciiCase.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

// What an element holds, for the message that refuses it.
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

// Elements that hold nothing docmodel shows.
constexpr std::array<std::string_view, 10> kIgnored = {"w:proofErr", "w:permStart", "w:permEnd", "w:lastRenderedPageBreak",
                                                       "w:rPr", "w:pPr", "w:noProof", "w:bookmarkStart", "w:bookmarkEnd", "w:sectPr"};

// Content controls and tags hold one another a few levels deep in real files; a file that nests
// them deeper is refused rather than read to the end of the stack.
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

class Reader {
 public:
  Reader(StoryKind kind, const StyleSheet& styles, const std::string& where, Notes& notes)
      : kind_(kind), styles_(styles), where_(where), notes_(notes) {}

  StoryContent Read(pugi::xml_node container) {
    Blocks(container);
    FinishPageNumber();
    return std::move(story_);
  }

 private:
  struct Field {
    int depth = 0;
    bool inResult = false;
    std::string instruction;
  };

  void Blocks(pugi::xml_node container, int depth = 0) {
    for (pugi::xml_node child : container.children()) {
      const std::string_view name = child.name();
      if (name == "w:p") Paragraph(child);
      else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") Bookmark(child, 0);
      else if (name == "w:sdt") Blocks(Unwrapped(child, depth), depth + 1);
      else if (name == "w:customXml") {
        notes_.insert("tags on text (the text is kept)");
        Blocks(Entered(child, depth), depth + 1);
      } else if (!Ignored(name)) Refuse(name, Where());
    }
  }

  // `wrapper`, one level below `depth` levels of content controls and tags.
  pugi::xml_node Entered(pugi::xml_node wrapper, int depth) const {
    if (depth >= kDeepestWrapping)
      throw DocxError("cannot read " + Where() + ": content controls and tags nested more than " +
                      std::to_string(kDeepestWrapping) + " deep");
    return wrapper;
  }

  // A content control (Word wraps its page-number footers in one) holds its content in place.
  pugi::xml_node Unwrapped(pugi::xml_node sdt, int depth) {
    notes_.insert("content controls (their content is kept)");
    return Entered(sdt, depth).child("w:sdtContent");
  }

  std::string Where() const {
    return where_ + (kind_ == StoryKind::Main ? ", paragraph " + std::to_string(story_.paragraphs.size() + 1) : "");
  }

  void Paragraph(pugi::xml_node p) {
    paragraph_ = ContentParagraph{};
    pageFields_ = 0;
    const pugi::xml_node pPr = p.child("w:pPr");
    if (pPr.child("w:numPr")) Refuse("list numbering", Where());
    if (pPr.child("w:sectPr")) throw DocxError("cannot keep more than one section (the first ends in " + Where() + "); docmodel models one");
    const std::string styleId = pPr.child("w:pStyle").attribute("w:val").value();
    const auto style = styles_.paragraphNames.find(styleId);
    if (!styleId.empty() && style == styles_.paragraphNames.end()) notes_.insert("paragraphs of the missing style " + unicode::Quoted(styleId) + " (given the default style)");
    paragraph_.style = style != styles_.paragraphNames.end() ? style->second : styles_.defaultParagraphStyle;
    ReadParagraphProperties(pPr, paragraph_.format, notes_);
    FontOverride mark;
    ReadRunProperties(pPr.child("w:rPr"), mark, notes_);
    for (pugi::xml_node child : p.children()) Inline(child, 0);
    paragraph_.runs.push_back({1, mark});
    if (std::all_of(paragraph_.runs.begin(), paragraph_.runs.end(), [](const ContentRun& r) { return r.font.mask == 0; })) paragraph_.runs.clear();
    Fields(pPr);
    story_.paragraphs.push_back(std::move(paragraph_));
    offset_ += static_cast<int>(story_.paragraphs.back().text.size()) + 1;
  }

  void Inline(pugi::xml_node child, int depth) {
    const std::string_view name = child.name();
    if (name == "w:r") Run(child);
    else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") Bookmark(child, static_cast<int>(paragraph_.text.size()));
    else if (name == "w:fldSimple") {
      fields_.push_back(child.attribute("w:instr").value());
    } else if (name == "w:sdt") {
      for (pugi::xml_node inner : Unwrapped(child, depth).children()) Inline(inner, depth + 1);
    } else if (name == "w:smartTag" || name == "w:customXml") {
      // tags mark text; the text stays
      for (pugi::xml_node inner : Entered(child, depth).children()) Inline(inner, depth + 1);
      notes_.insert("tags on text (the text is kept)");
    } else if (!Ignored(name)) Refuse(name, Where());
  }

  void Run(pugi::xml_node r) {
    const pugi::xml_node rPr = r.child("w:rPr");
    FontOverride font;
    if (const pugi::xml_attribute rStyle = rPr.child("w:rStyle").attribute("w:val")) {
      const auto found = styles_.characterStyles.find(rStyle.value());
      if (found != styles_.characterStyles.end()) font = found->second;
    }
    ReadRunProperties(rPr, font, notes_);
    if (auto fit = IntAttribute(rPr.child("w:fitText"), "w:val")) paragraph_.fitTextWidth = PointsOfTwips(*fit);
    for (pugi::xml_node child : r.children()) RunChild(child, font);
  }

  void RunChild(pugi::xml_node child, const FontOverride& font) {
    const std::string_view name = child.name();
    if (name == "w:fldChar") return FieldChar(child.attribute("w:fldCharType").value());
    if (name == "w:instrText") {
      if (field_.depth > 0 && !field_.inResult) field_.instruction += child.text().get();
      return;
    }
    if (field_.depth > 0) return;  // a field's instruction or shown result: the field stands for it
    if (name == "w:pgNum") return fields_.push_back("PAGE");  // the older form of a page number
    if (name == "w:t") Append(unicode::FromUtf8(child.text().get()), font);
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

  // Only a page number is a field docmodel keeps, and only alone in a header or footer paragraph.
  void Fields(pugi::xml_node pPr) {
    for (const auto& instruction : fields_) {
      const std::string keyword = FieldKeyword(instruction);
      if (keyword != "PAGE") throw DocxError("cannot keep the field " + (keyword.empty() ? std::string("without instruction") : unicode::Shortened(keyword)) + " in " + Where() + "; docmodel keeps page numbers only");
      if (kind_ == StoryKind::Main) throw DocxError("cannot keep the page-number field in " + Where() + "; docmodel keeps page numbers in headers and footers only");
      ++pageFields_;
    }
    fields_.clear();
    if (pageFields_ == 0) {
      if (pPr.child("w:framePr")) Refuse("a text frame", Where());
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
      if (name.empty() || name[0] == '_') {
        notes_.insert("hidden bookmarks such as " + unicode::Quoted(name));
        return;
      }
      if (kind_ != StoryKind::Main) {
        notes_.insert("bookmarks in headers and footers");
        return;
      }
      open_[id] = {unicode::FromUtf8(name), at};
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
  std::size_t characters_ = 0;
  std::map<std::string, std::pair<std::u16string, int>> open_;
};

}  // namespace

StoryContent ReadStory(pugi::xml_node container, StoryKind kind, const StyleSheet& styles, const std::string& where, Notes& notes) {
  return Reader(kind, styles, where, notes).Read(container);
}

}  // namespace docmodel::docx
