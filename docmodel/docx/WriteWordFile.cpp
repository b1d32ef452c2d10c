#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/KeptStory.h"
#include "docmodel/docx/PackageCheck.h"
#include "docmodel/docx/Relationships.h"
#include "docmodel/docx/SectionXml.h"
#include "docmodel/docx/StoryWriter.h"
#include "docmodel/docx/StylesXml.h"
#include "docmodel/docx/ThemeFontsXml.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/layout/LineMetrics.h"
#include "docmodel/store/BuiltInStyles.h"

namespace docmodel::docx {
namespace {

constexpr char kMainType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr char kContentTypesPart[] = "[Content_Types].xml";

struct StoryPart {
  const char* kind;     // "header", "footer"
  const char* root;     // "w:hdr", "w:ftr"
  const char* element;  // the section's reference
  const char16_t* style;  // docmodel's default style of the story
};
constexpr StoryPart kHeader = {"header", "w:hdr", "w:headerReference", kHeaderStyle};
constexpr StoryPart kFooter = {"footer", "w:ftr", "w:footerReference", kFooterStyle};
constexpr std::array<const char*, 3> kSlots = {"default", "first", "even"};
constexpr std::array<const char*, 3> kSlotNames = {"primary", "first-page", "even-page"};

pugi::xml_document PartOrNothing(const std::string* bytes, const std::string& name, std::string_view root) {
  return bytes ? ParsePart(name, *bytes, root) : pugi::xml_document();
}

const Parts kNoParts;
const SourceArchive kNoSource;

pugi::xml_node StartRoot(pugi::xml_document& document, const char* root) {
  pugi::xml_node node = document.append_child(root);
  node.append_attribute("xmlns:w").set_value(kWordNamespace);
  node.append_attribute("xmlns:r").set_value(kRelationshipNamespace);
  return node;
}

// docmodel numbers pages per header and footer; the file numbers them per section. The first
// story with a page number speaks for the section.
PageNumberValues SectionNumbering(const DocumentContent& content) {
  for (const auto* stories : {&content.footers, &content.headers})
    for (const auto& story : *stories)
      if (story.pageNumbers.present) return story.pageNumbers;
  return content.footers[0].pageNumbers;
}

// The first <w:sectPr> of a paragraph, in the body or in its block-level content controls and
// custom XML; empty when there is none.
pugi::xml_node FirstSectionBreak(pugi::xml_node container) {
  for (pugi::xml_node child : container.children()) {
    const std::string_view name = child.name();
    if (name == "w:p") {
      if (pugi::xml_node sectPr = child.child("w:pPr").child("w:sectPr")) return sectPr;
    } else if (name == "w:sdt" || name == "w:customXml") {
      if (pugi::xml_node sectPr = FirstSectionBreak(name == "w:sdt" ? child.child("w:sdtContent") : child)) return sectPr;
    }
  }
  return {};
}

// Content names its styles; docmodel's built-in styles it leaves out keep their defaults, as
// OpenContent keeps them.
std::vector<StyleSnapshot> WithBuiltIns(std::vector<StyleSnapshot> styles) {
  for (StyleSnapshot& builtIn : DefaultStyles()) {
    const bool named = std::any_of(styles.begin(), styles.end(), [&](const auto& s) { return s.name == builtIn.name; });
    if (!named) styles.push_back(std::move(builtIn));
  }
  return styles;
}

// The package as written: the parts written anew over the original's, less those dropped. Only
// the parts written anew are held; the others are the original's own bytes.
class FileWriter {
 public:
  FileWriter(const DocumentContent& content, const WordFile* original)
      : content_(content), original_(original ? original->package : kNoParts), mainShell_(original ? &original->mainShell : nullptr), styleIds_(original ? original->styleIds : std::map<std::u16string, std::string>{}),
        styles_(WithBuiltIns(content.styles)) {}

  void Write() {
    main_ = original_.count(RelationshipsPartOf("")) ? MainDocumentPart(original_) : "word/document.xml";
    PackageRelationships();
    relationships_ = IndexPart(original_, RelationshipsPartOf(main_), "Relationships", kPackageRelationships);
    types_ = IndexPart(original_, kContentTypesPart, "Types", kContentTypes);
    // The reader's shell of the main part holds all that is kept of it; a file not read has none.
    const pugi::xml_document originalMain = PartOrNothing(mainShell_ && !mainShell_->empty() ? mainShell_ : Current(main_), main_, "w:document");
    KeptStories();
    DropStoryParts(originalMain);
    theme_ = Theme();
    const auto ids = Styles();
    Settings();
    std::vector<StoryReference> references;
    for (const StoryPart* kind : {&kHeader, &kFooter})
      for (std::size_t slot = 0; slot < 3; ++slot) references.push_back(StoryPartOf(*kind, slot, ids));
    Document(originalMain, ids, references);
    Defaults();
    Put(RelationshipsPartOf(main_), PrintPart(relationships_));
    Put(kContentTypesPart, PrintPart(types_));
  }

  // The parts to write: each part written anew, with its entry in the original file's archive when
  // its bytes came out the same, and each of the original's other parts as it was.
  PartsToWrite Package(const SourceArchive& source) const {
    PartsToWrite parts;
    const auto entryOf = [&](const std::string& name) {
      const auto found = source.entries.find(name);
      return found == source.entries.end() ? nullptr : found->second;
    };
    for (const auto& [name, bytes] : written_) {
      const auto before = original_.find(name);
      const bool same = before != original_.end() && before->second == bytes;
      parts.emplace(name, PartToWrite{bytes, same ? entryOf(name) : nullptr});
    }
    for (const auto& [name, bytes] : original_)
      if (!written_.count(name) && !dropped_.count(name)) parts.emplace(name, PartToWrite{bytes, entryOf(name)});
    return parts;
  }

 private:
  // The fonts of the main part's theme; none without one.
  ThemeFonts Theme() const {
    for (pugi::xml_node r : relationships_.document_element().children("Relationship")) {
      if (!std::string_view(r.attribute("Type").value()).ends_with("/theme")) continue;
      const std::string name = ResolveTarget(main_, r.attribute("Target").value());
      if (const std::string* bytes = Current(name)) return ReadThemeFonts(ParsePart(name, *bytes, "a:theme").document_element());
    }
    return {};
  }

  // The part's bytes as they now stand, or null when the package has no such part.
  const std::string* Current(const std::string& name) const {
    if (const auto found = written_.find(name); found != written_.end()) return &found->second;
    if (dropped_.count(name)) return nullptr;
    const auto found = original_.find(name);
    return found == original_.end() ? nullptr : &found->second;
  }
  void Put(const std::string& name, std::string bytes) {
    written_[name] = std::move(bytes);
    dropped_.erase(name);
  }
  void Drop(const std::string& name) {
    written_.erase(name);
    dropped_.insert(name);
  }

  void PackageRelationships() {
    if (original_.count(RelationshipsPartOf(""))) return;
    pugi::xml_document rels = IndexPart(original_, "", "Relationships", kPackageRelationships);
    pugi::xml_node r = rels.document_element().append_child("Relationship");
    r.append_attribute("Id").set_value("rId1");
    r.append_attribute("Type").set_value((std::string(kRelationshipTypes) + "officeDocument").c_str());
    r.append_attribute("Target").set_value(main_.c_str());
    Put(RelationshipsPartOf(""), PrintPart(rels));
  }

  // The ids of the headers and footers that the sections after the first name: they stay.
  static std::set<std::string> OtherSectionsStories(const pugi::xml_document& original) {
    std::set<std::string> ids;
    const pugi::xml_node body = original.document_element().child("w:body");
    const std::vector<pugi::xml_node> sections = AllAtPath(body, {"w:p", "w:pPr", "w:sectPr"});
    if (sections.empty()) return ids;
    std::vector<pugi::xml_node> others(sections.begin() + 1, sections.end());
    others.push_back(body.child("w:sectPr"));
    for (pugi::xml_node sectPr : others)
      for (pugi::xml_node reference : sectPr.children())
        if (pugi::xml_attribute id = reference.attribute("r:id")) ids.insert(id.value());
    return ids;
  }

  // The headers and footers of docmodel's section that still stand for the file's own parts,
  // which go back as they were (KeptStory.h).
  void KeptStories() {
    for (const StoryPart* kind : {&kHeader, &kFooter})
      for (std::size_t slot = 0; slot < 3; ++slot) {
        const ContentHeaderFooter& story = (kind->root == kHeader.root ? content_.headers : content_.footers)[slot];
        const auto* part = dynamic_cast<const KeptStoryPart*>(story.verbatim.get());
        if (part && original_.count(part->part) && StillAsRead(story, part->asRead, kind->style)) keptStories_[{kind, slot}] = part;
      }
  }

  // The file's headers and footers of docmodel's section are rewritten from docmodel's; the old
  // parts go, but for those the other sections name and those kept as they were.
  void DropStoryParts(const pugi::xml_document& originalMain) {
    pugi::xml_node root = relationships_.document_element();
    std::set<std::string> kept = OtherSectionsStories(originalMain);
    for (const auto& [where, part] : keptStories_) kept.insert(part->relationshipId);
    for (pugi::xml_node r = root.child("Relationship"); r;) {
      pugi::xml_node next = r.next_sibling("Relationship");
      const std::string type = r.attribute("Type").value();
      const std::string kind = type.substr(type.rfind('/') + 1);
      if ((kind == "header" || kind == "footer") && !kept.count(r.attribute("Id").value())) {
        const std::string target = ResolveTarget(main_, r.attribute("Target").value());
        Drop(target);
        Drop(RelationshipsPartOf(target));
        Override(target, nullptr);
        root.remove_child(r);
      }
      r = next;
    }
  }

  std::string TargetOf(const std::string& kind, const std::string& fallback) {
    for (pugi::xml_node r : relationships_.document_element().children("Relationship")) {
      const std::string type = r.attribute("Type").value();
      if (type.substr(type.rfind('/') + 1) == kind) return ResolveTarget(main_, r.attribute("Target").value());
    }
    AddRelationship(kind, fallback.substr(fallback.rfind('/') + 1));
    return fallback;
  }

  std::string AddRelationship(const std::string& kind, const std::string& target) {
    std::set<std::string> taken;
    for (pugi::xml_node r : relationships_.document_element().children("Relationship")) taken.insert(r.attribute("Id").value());
    std::string id;
    for (int n = 1; id.empty() || taken.count(id); ++n) id = "rIdQf" + std::to_string(n);
    pugi::xml_node r = relationships_.document_element().append_child("Relationship");
    r.append_attribute("Id").set_value(id.c_str());
    r.append_attribute("Type").set_value((kRelationshipTypes + kind).c_str());
    r.append_attribute("Target").set_value(target.c_str());
    return id;
  }

  // Sets (or with a null type removes) the content type of one part.
  void Override(const std::string& part, const char* type) {
    pugi::xml_node root = types_.document_element();
    const std::string name = "/" + part;
    for (pugi::xml_node o = root.child("Override"); o;) {
      pugi::xml_node next = o.next_sibling("Override");
      if (name == o.attribute("PartName").value()) root.remove_child(o);
      o = next;
    }
    if (!type) return;
    pugi::xml_node o = root.append_child("Override");
    o.append_attribute("PartName").set_value(name.c_str());
    o.append_attribute("ContentType").set_value(type);
  }

  void Defaults() {
    pugi::xml_node root = types_.document_element();
    for (const auto& [extension, type] : {std::pair{"rels", "application/vnd.openxmlformats-package.relationships+xml"},
                                          std::pair{"xml", "application/xml"}}) {
      bool present = false;
      for (pugi::xml_node d : root.children("Default")) present = present || std::string_view(d.attribute("Extension").value()) == extension;
      if (present) continue;
      pugi::xml_node d = root.prepend_child("Default");
      d.append_attribute("Extension").set_value(extension);
      d.append_attribute("ContentType").set_value(type);
    }
    bool mainTyped = false;
    for (pugi::xml_node o : root.children("Override")) mainTyped = mainTyped || ("/" + main_) == o.attribute("PartName").value();
    if (!mainTyped) Override(main_, kMainType);
  }

  std::map<std::u16string, std::string> Styles() {
    const std::string name = TargetOf("styles", "word/styles.xml");
    pugi::xml_document styles = PartOrNothing(Current(name), name, "w:styles");
    const auto ids = WriteStyles(styles, styles_, styleIds_, LineUnit(content_.pageSetup), theme_);
    Put(name, PrintPart(styles));
    Override(name, "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    return ids;
  }

  void Settings() {
    const std::string name = TargetOf("settings", "word/settings.xml");
    pugi::xml_document settings = PartOrNothing(Current(name), name, "w:settings");
    if (!settings.document_element()) StartRoot(settings, "w:settings");
    WriteSettings(settings.document_element(), content_.pageSetup);
    Put(name, PrintPart(settings));
    Override(name, "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
  }

  StoryReference StoryPartOf(const StoryPart& kind, std::size_t slot, const std::map<std::u16string, std::string>& ids) {
    if (const auto kept = keptStories_.find({&kind, slot}); kept != keptStories_.end()) return {kind.element, kSlots[slot], kept->second->relationshipId};
    // A name that no part kept for the other sections has.
    std::string file = std::string(kind.kind) + std::to_string(slot + 1) + ".xml";
    for (int n = 1; Current(ResolveTarget(main_, file)); ++n) file = std::string(kind.kind) + "Qf" + std::to_string(n) + ".xml";
    const std::string name = ResolveTarget(main_, file);
    const ContentHeaderFooter& story = (kind.root == kHeader.root ? content_.headers : content_.footers)[slot];
    pugi::xml_document part;
    pugi::xml_node root = StartRoot(part, kind.root);
    const std::string where = std::string("the ") + kSlotNames[slot] + " " + kind.kind;
    // Headers and footers do not snap to the document grid: their line unit is a plain line.
    const PageNumberValues numbers = OnItsSide(story.pageNumbers, slot);
    WriteStory(root, story.paragraphs, {&ids, kind.style, &styles_, static_cast<float>(kLineUnitWithoutGrid), &theme_}, {}, {}, &numbers, fitId_,
               where);
    Put(name, PrintPart(part));
    Override(name, (std::string("application/vnd.openxmlformats-officedocument.wordprocessingml.") + kind.kind + "+xml").c_str());
    return {kind.element, kSlots[slot], AddRelationship(kind.kind, file)};
  }

  // With odd and even pages apart, a number inside (toward the binding) or outside stands on a
  // fixed side of each page: inside is left on odd pages (the first page too) and right on even
  // ones. Written so, Word and LibreOffice put it where docmodel does, mirrored margins or not.
  PageNumberValues OnItsSide(PageNumberValues numbers, std::size_t slot) const {
    if (content_.pageSetup.oddAndEvenPagesHeaderFooter == 0 || (numbers.alignment != 3 && numbers.alignment != 4)) return numbers;
    const bool even = slot == 2;
    numbers.alignment = (numbers.alignment == 3) == even ? 2 : 0;
    return numbers;
  }

  void Document(const pugi::xml_document& original, const std::map<std::u16string, std::string>& ids, const std::vector<StoryReference>& references) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("w:document");
    // The original's namespace declarations stay, so that kept markup such as mc:Ignorable still resolves.
    for (pugi::xml_attribute a : original.document_element().attributes()) root.append_attribute(a.name()).set_value(a.value());
    if (!root.attribute("xmlns:w")) root.append_attribute("xmlns:w").set_value(kWordNamespace);
    if (!root.attribute("xmlns:r")) root.append_attribute("xmlns:r").set_value(kRelationshipNamespace);
    // The document's own settings beside the body (a page background) stay as they were.
    for (pugi::xml_node kept : original.document_element().children())
      if (std::string_view(kept.name()) != "w:body") root.append_copy(kept);
    pugi::xml_node body = root.append_child("w:body");
    WriteStory(body, content_.paragraphs, {&ids, kNormalStyle, &styles_, LineUnit(content_.pageSetup), &theme_}, content_.bookmarks, content_.kept,
               nullptr, fitId_, "the main text");
    // With several sections, the first ends in a paragraph: docmodel's section is written there
    // and the last one, the body's, goes back as it was.
    const pugi::xml_node originalBody = original.document_element().child("w:body");
    const pugi::xml_node originalFirst = FirstAtPath(originalBody, {"w:p", "w:pPr", "w:sectPr"});
    pugi::xml_node first = FirstSectionBreak(body);
    if (first && originalFirst) {
      pugi::xml_node pPr = first.parent();
      first = pPr.insert_child_after("w:sectPr", first);
      pPr.remove_child(first.previous_sibling());
      body.append_copy(originalBody.child("w:sectPr"));
    } else {
      first = body.append_child("w:sectPr");
    }
    WriteSection(first, content_.pageSetup, SectionNumbering(content_), NormalFontSize(styles_), references,
                 originalFirst ? originalFirst : originalBody.child("w:sectPr"));
    Put(main_, PrintPart(document));
  }

  const DocumentContent& content_;
  const Parts& original_;
  const std::string* mainShell_;
  Parts written_;
  std::set<std::string> dropped_;  // parts of the original that go
  std::map<std::u16string, std::string> styleIds_;
  ThemeFonts theme_;
  std::vector<StyleSnapshot> styles_;
  std::map<std::pair<const StoryPart*, std::size_t>, const KeptStoryPart*> keptStories_;  // (kind, slot) -> the part kept
  std::string main_;
  pugi::xml_document relationships_, types_;
  int fitId_ = 0;
};

}  // namespace

void WriteWordFile(const std::string& path, const DocumentContent& content, const WordFile* original) {
  FileWriter writer(content, original);
  try {
    writer.Write();
  } catch (const DocxError& error) {
    throw DocxError(path + ": " + error.what());
  }
  const SourceArchive& source = original ? original->source : kNoSource;
  const PartsToWrite parts = writer.Package(source);
  // A package a reader of Word files could not open is never written as if it were a result.
  try {
    CheckPackage(parts);
  } catch (const DocxError& error) {
    throw DocxError(path + ": the file written would be broken, so it is not written: " + error.what());
  }
  WritePackage(path, parts, &source);
}

}  // namespace docmodel::docx
