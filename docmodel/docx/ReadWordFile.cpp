#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/KeptStory.h"
#include "docmodel/docx/MainShell.h"
#include "docmodel/docx/NumberingXml.h"
#include "docmodel/docx/ParagraphFormatXml.h"
#include "docmodel/docx/PartParagraphs.h"
#include "docmodel/docx/Relationships.h"
#include "docmodel/docx/SectionXml.h"
#include "docmodel/docx/StoryReader.h"
#include "docmodel/docx/StrictPackage.h"
#include "docmodel/docx/StylesXml.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/store/BuiltInStyles.h"
#include "docmodel/store/DocumentFiles.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/store/LayoutInputOf.h"
#include "docmodel/text/DocumentLimits.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

constexpr std::array<std::string_view, 3> kSlots = {"default", "first", "even"};  // headers[0..2]
constexpr std::array<std::string_view, 3> kSlotNames = {"primary", "first-page", "even-page"};

const Relationship* Find(const std::vector<Relationship>& relationships, std::string_view type) {
  for (const auto& r : relationships)
    if (r.type == type && !r.external) return &r;
  return nullptr;
}

const std::string& PartBytes(const Parts& parts, const std::string& name) {
  const auto found = parts.find(name);
  if (found == parts.end()) throw DocxError("the part " + name + " is missing");
  return found->second;
}

void RequireFewParagraphs(const std::string& name, const std::string& bytes) {
  if (ParagraphsIn(bytes, kMostParagraphs) > kMostParagraphs)
    throw DocxError(name + ": more than " + std::to_string(kMostParagraphs) + " paragraphs; docmodel opens at most " +
                    std::to_string(kMostParagraphs));
}

const std::string& StoryBytes(const Parts& parts, const std::string& name) {
  const std::string& bytes = PartBytes(parts, name);
  RequireFewParagraphs(name, bytes);
  return bytes;
}

class FileReader {
 public:
  explicit FileReader(WordFile& file) : file_(file), parts_(file.package) {}

  void Read() {
    const std::string main = MainDocumentPart(parts_);
    relationships_ = ReadRelationships(parts_, main);
    const pugi::xml_document document = ParsePart(main, StoryBytes(parts_, main), "w:document");
    const pugi::xml_node body = document.document_element().child("w:body");
    if (!body) throw DocxError(main + ": the document has no body");
    pugi::xml_document styles;
    if (const Relationship* r = Find(relationships_, "styles")) styles = ParsePart(r->target, PartBytes(parts_, r->target), "w:styles");
    pugi::xml_document theme;
    if (const Relationship* r = Find(relationships_, "theme")) theme = ParsePart(r->target, PartBytes(parts_, r->target), "a:theme");
    const StyleSheet sheet = ReadStyles(styles.document_element() ? &styles : nullptr, ReadThemeFonts(theme.document_element()), file_.notes);
    NumberingStyles(styles.document_element());
    DocumentContent& content = file_.content;
    content.styles = sheet.paragraphStyles;
    file_.styleIds = sheet.ids;
    StoryContent story = ReadStory(body, StoryKind::Main, sheet, "the main text", file_.notes);
    file_.mainShell = PrintPart(MainShellOf(document, story.sectionBreaks));
    content.paragraphs = std::move(story.paragraphs);
    content.bookmarks = std::move(story.bookmarks);
    content.kept = std::move(story.kept);
    footnotes_ = std::move(story.footnotes);
    CollectCharacterStyles(body, characterStyles_);
    // docmodel's section is the first: it ends at the first paragraph holding a section (in a
    // content control too), else with the body. The other sections are kept with the paragraphs
    // that end them.
    Section(story.sectionBreaks.empty() ? body.child("w:sectPr") : story.sectionBreaks.front(), sheet);
    OtherSections(body, story.sectionBreaks, sheet);
    Lists();
    SizeFootnotes(sheet);
    NoteStylesInUse(sheet, content, characterStyles_, file_.notes);
    if (!hyphenates_) file_.notes.erase(kHyphenationNote);
  }

 private:
  // The list each numbering style names (a definition linked to the style numbers by it).
  void NumberingStyles(pugi::xml_node styles) {
    for (pugi::xml_node style = styles.child("w:style"); style; style = style.next_sibling("w:style"))
      if (std::string_view(style.attribute("w:type").value()) == "numbering")
        if (auto list = IntAttribute(style.child("w:pPr").child("w:numPr").child("w:numId"), "w:val"))
          numberingStyles_[style.attribute("w:styleId").value()] = *list;
  }

  // The sections after the first keep their own page setup, read over the first one's (so the
  // document's settings hold for them too), and how each starts.
  std::shared_ptr<const SectionBreak> SectionOf(pugi::xml_node sectPr, const StyleSheet& sheet) {
    SectionBreak section{XmlOf(sectPr), file_.content.pageSetup};
    PageNumberValues numbering;
    ReadSection(sectPr, NormalFontSize(sheet.paragraphStyles), section.page, numbering);
    const std::string type = TextAttribute(sectPr.child("w:type"), "w:val").value_or("nextPage");
    if (type == "continuous") section.start = SectionStart::Continuous;
    if (type == "evenPage") section.start = SectionStart::EvenPage;
    if (type == "oddPage") section.start = SectionStart::OddPage;
    OwnHeadersFooters(sectPr, sheet, section);
    return std::make_shared<const SectionBreak>(std::move(section));
  }

  // A later section's own headers and footers take their room on its pages: laid out by a
  // document of just those stories at the section's width. One docmodel cannot read (a table in
  // it, say) is still kept as it is and takes the room of the one it would be linked to.
  void OwnHeadersFooters(pugi::xml_node sectPr, const StyleSheet& sheet, SectionBreak& section) {
    DocumentContent stories;
    std::array<bool, 3> header{}, footer{};
    Notes unused;  // the run does not touch these stories: what they hold changes nothing
    for (pugi::xml_node reference : sectPr.children()) {
      const std::string_view name = reference.name();
      try {
        if (name == "w:headerReference") {
          if (const StoryRead read = Story(reference, "w:hdr", "header", sheet, stories.headers, unused); read.slot >= 0 && !read.unreadable)
            header[static_cast<std::size_t>(read.slot)] = true;
        } else if (name == "w:footerReference") {
          if (const StoryRead read = Story(reference, "w:ftr", "footer", sheet, stories.footers, unused); read.slot >= 0 && !read.unreadable)
            footer[static_cast<std::size_t>(read.slot)] = true;
        }
      } catch (const DocxError&) {
      }
    }
    if (std::find(header.begin(), header.end(), true) == header.end() && std::find(footer.begin(), footer.end(), true) == footer.end()) return;
    stories.styles = file_.content.styles;
    stories.pageSetup = section.page;
    try {
      const auto store = StoreOfContent(stories);  // the input views the store's text
      const LayoutInput input = LayoutInputOf(*store);
      for (std::size_t i = 0; i < 3; ++i) {
        if (header[i]) section.headerHeights[i] = static_cast<float>(StoryHeight(input.headers[i], section.page));
        if (footer[i]) section.footerHeights[i] = static_cast<float>(StoryHeight(input.footers[i], section.page));
      }
    } catch (const std::invalid_argument&) {
    }
  }

  // `breaks`: the section breaks of the paragraphs that end a section, in story order.
  void OtherSections(pugi::xml_node body, const std::vector<pugi::xml_node>& breaks, const StyleSheet& sheet) {
    auto sectPr = breaks.begin();
    for (ContentParagraph& paragraph : file_.content.paragraphs)
      if (paragraph.sectionEnd) paragraph.sectionEnd = SectionOf(*sectPr++, sheet);
    if (!breaks.empty()) file_.content.lastSection = SectionOf(body.child("w:sectPr"), sheet);
  }

  // The lists of the numbering part; a number format docmodel does not know is shown as decimal,
  // named once where a paragraph uses it.
  void Lists() {
    const Relationship* r = Find(relationships_, "numbering");
    if (!r || !parts_.count(r->target)) return;
    const pugi::xml_document numbering = ParsePart(r->target, PartBytes(parts_, r->target), "w:numbering");
    auto lists = std::make_shared<const ListNumbering>(ReadNumbering(numbering.document_element(), numberingStyles_, defaultTabStop_));
    std::map<std::u16string, ListReference> styleLists;
    for (const auto& style : file_.content.styles) styleLists[style.name] = style.list;
    for (const ContentParagraph& paragraph : file_.content.paragraphs) {
      const auto list = EffectiveList(paragraph.list, styleLists[paragraph.style]);
      const auto found = list ? lists->lists.find(list->list) : lists->lists.end();
      if (found == lists->lists.end()) continue;
      const std::string& format = found->second.levels[static_cast<std::size_t>(list->level)].format;
      bool known = true;
      NumberText(format, 1, &known);
      if (!known) file_.notes.insert("list numbers in the format " + unicode::Quoted(format) + " (shown as decimal numbers)");
    }
    file_.content.lists = std::move(lists);
  }

  // A footnote's reference carries the height its note takes at the page's foot: the note's
  // paragraphs with their styles, laid out in the text width as the layout lays out any story.
  void SizeFootnotes(const StyleSheet& sheet) {
    const Relationship* r = Find(relationships_, "footnotes");
    if (!r || !parts_.count(r->target)) return;
    const pugi::xml_document notes = ParsePart(r->target, PartBytes(parts_, r->target), "w:footnotes");
    std::map<std::string_view, pugi::xml_node> byId;  // found once: a file of many notes stays linear
    for (pugi::xml_node note = notes.document_element().child("w:footnote"); note; note = note.next_sibling("w:footnote"))
      byId.emplace(note.attribute("w:id").value(), note);
    for (const auto& [kept, id] : footnotes_)
      if (const auto note = byId.find(id); note != byId.end()) file_.content.kept[kept].height = NoteHeight(note->second, sheet);
  }

  // 0 for a note that cannot be laid out (its text then takes no room at the page's foot).
  float NoteHeight(pugi::xml_node note, const StyleSheet& sheet) const {
    try {
      Notes unused;  // the run does not touch the notes: what they hold changes nothing
      DocumentContent story;
      story.paragraphs = ReadStory(note, StoryKind::Main, sheet, "a footnote", unused).paragraphs;
      story.styles = file_.content.styles;
      story.pageSetup = file_.content.pageSetup;
      const auto store = StoreOfContent(story);
      return static_cast<float>(StoryHeight(LayoutParagraphsOf(*store, store->Main()), story.pageSetup));
    } catch (const DocxError&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
  }

  void Section(pugi::xml_node sectPr, const StyleSheet& sheet) {
    DocumentContent& content = file_.content;
    if (const Relationship* r = Find(relationships_, "settings")) {
      const pugi::xml_document settings = ParsePart(r->target, PartBytes(parts_, r->target), "w:settings");
      ReadSettings(settings.document_element(), content.pageSetup);
      hyphenates_ = OnOff(settings.document_element(), "w:autoHyphenation").value_or(false);
      if (auto tab = IntAttribute(settings.document_element().child("w:defaultTabStop"), "w:val"); tab && *tab > 0) defaultTabStop_ = PointsOfTwips(*tab);
    }
    PageNumberValues numbering;
    ReadSection(sectPr, NormalFontSize(sheet.paragraphStyles), content.pageSetup, numbering);
    std::vector<std::pair<std::shared_ptr<KeptStoryPart>, ContentHeaderFooter*>> kept;
    for (pugi::xml_node reference : sectPr.children()) {
      const std::string_view name = reference.name();
      if (name == "w:headerReference") FirstSectionStory(reference, "w:hdr", "header", sheet, content.headers, kept);
      else if (name == "w:footerReference") FirstSectionStory(reference, "w:ftr", "footer", sheet, content.footers, kept);
    }
    for (auto* stories : {&content.headers, &content.footers}) {
      Numbering(*stories, numbering);
      if (content.pageSetup.oddAndEvenPagesHeaderFooter != 0) MirroredSides(*stories);
    }
    for (auto& [part, story] : kept) {
      part->asRead = *story;
      story->verbatim = std::move(part);
    }
  }

  // A header or footer of docmodel's section; one docmodel cannot read whole is kept as the file
  // holds it, with a stand-in of its text (KeptStory.h), into `kept`.
  void FirstSectionStory(pugi::xml_node reference, const char* root, const std::string& kind, const StyleSheet& sheet,
                         std::array<ContentHeaderFooter, 3>& stories, std::vector<std::pair<std::shared_ptr<KeptStoryPart>, ContentHeaderFooter*>>& kept) {
    Notes notes;
    const StoryRead read = Story(reference, root, kind, sheet, stories, notes);
    if (read.slot < 0) return;
    if (!read.unreadable) {
      file_.notes.insert(notes.begin(), notes.end());
      CollectCharacterStyles(read.part.document_element(), characterStyles_);
      return;
    }
    ContentHeaderFooter& story = stories[static_cast<std::size_t>(read.slot)];
    story = {StandInParagraphs(read.part.document_element(), sheet), {}, nullptr};
    auto part = std::make_shared<KeptStoryPart>();
    part->relationshipId = reference.attribute("r:id").value();
    part->part = read.name;
    kept.emplace_back(std::move(part), &story);
  }

  // Numbers on the left of odd pages and the right of even ones are inside the binding, the
  // other way round outside: what the writer makes of docmodel's inside and outside.
  static void MirroredSides(std::array<ContentHeaderFooter, 3>& stories) {
    PageNumberValues& odd = stories[0].pageNumbers;
    PageNumberValues& even = stories[2].pageNumbers;
    if (!odd.present || !even.present) return;
    int side = 0;
    if (odd.alignment == 0 && even.alignment == 2) side = 3;
    if (odd.alignment == 2 && even.alignment == 0) side = 4;
    if (side == 0) return;
    odd.alignment = even.alignment = side;
    if (stories[1].pageNumbers.present && stories[1].pageNumbers.alignment == (side == 3 ? 0 : 2)) stories[1].pageNumbers.alignment = side;
  }

  struct StoryRead {
    int slot = -1;            // -1 for a type docmodel does not know
    pugi::xml_document part;  // the part parsed
    std::string name;         // its name in the package
    bool unreadable = false;  // it holds what docmodel cannot keep: the slot is left as it was
  };

  // Reads the story `reference` names into its slot of `stories`. `notes` receives what it holds
  // that docmodel does not keep. Throws DocxError for a part that is missing or not well-formed.
  StoryRead Story(pugi::xml_node reference, const char* root, const std::string& kind, const StyleSheet& sheet,
                  std::array<ContentHeaderFooter, 3>& stories, Notes& notes) {
    StoryRead read;
    const std::string type = reference.attribute("w:type").value();
    const auto slot = std::find(kSlots.begin(), kSlots.end(), type.empty() ? "default" : type);
    if (slot == kSlots.end()) return read;
    const std::string id = reference.attribute("r:id").value();
    const auto target = std::find_if(relationships_.begin(), relationships_.end(), [&](const auto& r) { return r.id == id; });
    if (target == relationships_.end()) throw DocxError("the " + kind + " " + id + " has no part");
    read.name = target->target;
    read.part = ParsePart(target->target, StoryBytes(parts_, target->target), root);
    const auto index = static_cast<std::size_t>(slot - kSlots.begin());
    read.slot = static_cast<int>(index);
    const std::string where = "the " + std::string(kSlotNames[index]) + " " + kind;
    try {
      StoryContent story = ReadStory(read.part.document_element(), StoryKind::HeaderFooter, sheet, where, notes);
      stories[index].paragraphs = std::move(story.paragraphs);
      stories[index].pageNumbers.present = story.pageNumber;
      stories[index].pageNumbers.alignment = story.pageNumberAlignment;
    } catch (const DocxError&) {
      read.unreadable = true;
    }
    return read;
  }

  // The section numbers its pages; docmodel keeps the numbering with each header and footer. A
  // first page without the number that the other pages show is PageNumbers.Add(.., false).
  void Numbering(std::array<ContentHeaderFooter, 3>& stories, const PageNumberValues& numbering) {
    const bool firstWithout = file_.content.pageSetup.differentFirstPageHeaderFooter != 0 && stories[0].pageNumbers.present &&
                              !stories[1].pageNumbers.present;
    for (auto& story : stories) {
      story.pageNumbers.restartNumberingAtSection = numbering.restartNumberingAtSection;
      story.pageNumbers.startingNumber = numbering.startingNumber;
      story.pageNumbers.numberStyle = numbering.numberStyle;
      story.pageNumbers.firstPage = !firstWithout;
    }
  }

  WordFile& file_;
  const Parts& parts_;
  std::vector<Relationship> relationships_;
  std::set<std::string> characterStyles_;  // ids the stories name
  std::vector<std::pair<std::size_t, std::string>> footnotes_;  // kept piece -> note id (StoryContent)
  bool hyphenates_ = false;                 // the settings switch automatic hyphenation on
  float defaultTabStop_ = 36;               // points between default tab stops (Word's 0.5 inch without settings)
  std::map<std::string, int> numberingStyles_;  // numbering style id -> its w:numId
};

// Word saves a file with a password as a compound file holding the encrypted package, which no
// one reads without the password.
void RefuseEncrypted(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  std::string head(8, '\0');
  if (!in.read(head.data(), 8) || head != "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") return;
  const std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const std::string kStream("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28);
  if (rest.find(kStream) != std::string::npos)
    throw DocxError(path + ": the file is encrypted (saved with a password); save it without the password first");
}

}  // namespace

WordFile ReadWordFile(const std::string& path) {
  RefuseEncrypted(path);
  WordFile file;
  file.package = ReadPackage(path, &file.source);
  // A part renamed is no longer the part its entry in the archive holds.
  for (const std::string& renamed : ReadStrictAsTransitional(file.package)) file.source.entries.erase(renamed);
  try {
    FileReader(file).Read();
  } catch (const DocxError& error) {
    throw DocxError(path + ": " + error.what());
  }
  return file;
}

}  // namespace docmodel::docx
