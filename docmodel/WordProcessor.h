#pragma once
// docmodel's public face: an embedded word processor that answers the automation calls the
// control makes, with Word-like editing and pagination. Tests, the command-line tool and the COM
// test server create a WordProcessor, open documents in it and hand the document object to the
// control; afterwards they inspect the outcome through DocumentView, the journal and the dump.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/CallJournal.h"
#include "docmodel/FaultPlan.h"
#include "docmodel/Values.h"

namespace docmodel {

// Word-like: the document's property DISPID 1 is an application whose Version (0x18) reads, so the
// control takes its Primary binding. WPS-like: that read fails (Fallback binding) and the Font
// members 0x89, 0x68, 0x69, 0x6F and 0x6A exist.
enum class HostProfile { Word, Wps };

class DocumentStore;  // the storage behind one document (docmodel internal)

// Read-only view of one document's state, for tests, the dump and the preview.
class DocumentView {
 public:
  explicit DocumentView(const DocumentStore& store) : store_(&store) {}

  std::u16string Text() const;  // the main story, paragraph marks as "\r"
  int ParagraphCount() const;
  ParagraphSnapshot Paragraph(int number) const;  // 1-based; throws std::out_of_range
  // Each main-story paragraph's list number as Word shows it (Range.ListFormat.ListString); "" when
  // not numbered.
  std::vector<std::u16string> ListStrings() const;
  std::vector<BookmarkSnapshot> Bookmarks() const;  // in document order of their start
  std::optional<StyleSnapshot> Style(std::u16string_view name) const;
  std::vector<std::u16string> StyleNames() const;  // in the order the document holds them
  PageSetupValues PageSetup() const;  // of section 1
  int SectionCount() const;
  // Header or footer `index` (1 primary, 2 first page, 3 even pages) of `section`.
  HeaderFooterSnapshot Header(int index, int section = 1) const;
  HeaderFooterSnapshot Footer(int index, int section = 1) const;
  int PageCount() const;
  std::vector<PageSnapshot> Pages() const;  // laid-out lines per page (preview, tests)
  SelectionSnapshot Selection() const;
  DisplayState Display() const;
  int UndoEntries() const;     // entries in the undo list
  int RevisionCount() const;   // revisions not yet accepted

 private:
  friend class PageCounting;
  const DocumentStore* store_;
};

struct DocumentContent;
class DocumentFiles;

// Receives a dump piece by piece.
using DumpWriter = std::function<void(std::string_view)>;

class WordProcessor {
 public:
  explicit WordProcessor(HostProfile profile = HostProfile::Word);
  ~WordProcessor();
  WordProcessor(const WordProcessor&) = delete;
  WordProcessor& operator=(const WordProcessor&) = delete;

  HostProfile Profile() const;
  automation::AutomationObject Application() const;

  // A new document holding these paragraphs (texts without marks; an empty list gives one empty
  // paragraph), with the built-in styles, A4 portrait and Word's default margins.
  automation::AutomationObject OpenDocument(const std::vector<std::u16string>& paragraphs);
  // A new document holding `content` (OpenContent in DocumentImport.h).
  automation::AutomationObject Load(const DocumentContent& content);
  // Documents.Open(path) answers with a document of these paragraphs, before any file is read.
  void MapPath(std::u16string path, std::vector<std::u16string> paragraphs);
  // Where Documents.Open reads a file and Document.SaveAs2 writes one (DocumentFiles.h); by
  // default UTF-8 text files.
  void UseFiles(std::shared_ptr<DocumentFiles> files);

  // The state behind a document object of this word processor; throws std::invalid_argument for
  // an object that is not one of its documents.
  DocumentView View(const automation::AutomationObject& document) const;
  // Readable dump: paragraphs with text, style, direct format, font sizes and start page; page
  // setup; headers and footers; bookmarks; styles.
  std::string Dump(const automation::AutomationObject& document) const;
  // The same handed to `write` piece by piece, in order.
  void Dump(const automation::AutomationObject& document, const DumpWriter& write) const;

  CallJournal& Journal();
  FaultPlan& Faults();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Paragraph texts of a UTF-8 text: one paragraph a line ("\n", "\r\n" or "\r"); a final line
// break does not start another paragraph.
std::vector<std::u16string> ParagraphsFromText(std::string_view utf8);

}  // namespace docmodel
