#pragma once
// docmodel's public face: an embedded word processor that answers the automation calls the
// control makes, with Word-like editing and pagination. Tests, the command-line tool and the COM
// test server create a WordProcessor, open documents in it and hand the document object to the
// control; afterwards they inspect the outcome through DocumentView, the journal and the dump.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/objects/CallJournal.h"
#include "docmodel/objects/FaultPlan.h"
#include "docmodel/store/DocumentView.h"
#include "docmodel/store/Dump.h"
#include "docmodel/store/TextFiles.h"
#include "docmodel/text/Values.h"

namespace docmodel {

// Word-like: the document's property DISPID 1 is an application whose Version (0x18) reads, so the
// control takes its Primary binding. WPS-like: that read fails (Fallback binding) and the Font
// members 0x89, 0x68, 0x69, 0x6F and 0x6A exist.
enum class HostProfile { Word, Wps };

struct DocumentContent;
class DocumentFiles;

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
  // Lays the page that holds main-story offset `anchor` of `document` out with `lines` more lines
  // of body room (fewer when negative), each as high as the line holding the anchor, from that
  // line on; the anchor moves with the document's edits. A test of how close a decision taken on
  // the pages is, never saved; zero lines change nothing and keep the anchor tracked
  // (DocumentView::RoomAnchorPage). Throws std::invalid_argument as View does.
  void AdjustRoom(const automation::AutomationObject& document, int lines, int anchor);
  // Readable dump: paragraphs with text, style, direct format, font sizes and start page; page
  // setup; headers and footers; bookmarks; styles.
  std::string Dump(const automation::AutomationObject& document) const;
  // The same handed to `write` piece by piece, in order.
  void Dump(const automation::AutomationObject& document, const DumpWriter& write) const;

  CallJournal& Journal();
  FaultPlan& Faults();
  // Every call from `at` on fails with CallDeadline::kPassedCode (CallDeadline.h).
  void SetDeadline(std::chrono::steady_clock::time_point at);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace docmodel
