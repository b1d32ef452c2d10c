// quorin-format: formats a court document with the QuorinFormat control in an embedded word
// processor. Data goes to standard output, notes and errors (one line each) to standard error.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "docmodel/objects/PageCounting.h"
#include "tools/classifier/SegmentListText.h"
#include "tools/messages/Catalogue.h"
#include "tools/quorin-format/BatchCommand.h"
#include "tools/quorin-format/BatchPlan.h"
#include "tools/quorin-format/ClerkNote.h"
#include "tools/quorin-format/CloseDecisions.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/EditNotes.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/FormatJob.h"
#include "tools/quorin-format/InputDocument.h"
#include "tools/quorin-format/Interruption.h"
#include "tools/quorin-format/Options.h"
#include "tools/quorin-format/OutputPath.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/PagesCommand.h"
#include "tools/quorin-format/ParamsCommand.h"
#include "tools/quorin-format/Preview.h"
#include "tools/quorin-format/ProgramExit.h"
#include "tools/quorin-format/SegmentPlan.h"
#include "tools/quorin-format/ServeProgram.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/ToolLine.h"
#include "tools/quorin-format/VersionText.h"
#include "unicode/Utf.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tools {
namespace {

void Note(const messages::Said& said) { std::cerr << ToolLine(said) << '\n'; }

// Keeps up to 32 MB of freed memory at the top of the heap rather than giving it back to the
// system: each stage of a run frees many blocks whose room the next stage takes again, and every
// page given back costs a page fault when it is taken again. Blocks above glibc's mmap threshold
// are still mapped and given back on their own, so a long document's peak stays that of its
// largest stage; a larger pad would keep more of the heap resident than the next stage reuses.
void KeepFreedMemoryForTheNextStage() {
#if defined(__GLIBC__)
  mallopt(M_TOP_PAD, 32 << 20);
#endif
}

// With --why, a built list's table gives each paragraph's reasons (the paragraphs are classified
// once more for them); a given list has none.
void ShowSegments(const SegmentPlan& plan, const std::vector<std::u16string>& paragraphs, bool why, bool given) {
  if (why && given) std::cerr << messages::Text(messages::Say("why.given-list")) << '\n';
  std::vector<KindReason> reasons;
  if (why && !given) ClassifySegments(paragraphs, &reasons);
  std::cout << unicode::ToUtf8(FormatSegmentTable(plan.segments, why && !given ? &reasons : nullptr)) << "\nseginfo:\n"
            << unicode::ToUtf8(plan.seginfo) << '\n';
}

// What a Word file held that docmodel does not keep is said once, before the run: in a clerk's
// words, or with --verbose as the file's own terms.
void NoteUnkept(const std::string& path, const docmodel::docx::Notes& notes, bool verbose) {
  for (const auto& note : notes)
    Note(verbose ? messages::Say("run.unkept", path, note)
                 : messages::Say("run.note", messages::Text(ClerkNoteOf(note, messages::ProcessLanguage()))));
}

// The closing line's page count is laid out while a Word file is written (or the one LibreOffice
// converts); a text output (the dump) and the preview lay the document out themselves.
bool CountsPagesAside(const Options& options, OutputFormat format) {
  return options.output && format != OutputFormat::Dump && !options.previewDir;
}

void Deliver(const Options& options, OutputFormat format, const FormattedDocument& formatted,
             const RunParameters& parameters, const docmodel::docx::WordFile& source) {
  const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
  for (const auto& message : formatted.messages) Note(messages::Say("run.message-box", unicode::ToUtf8(message)));
  for (const auto& said : EditNotesOf(view)) Note(said);
  if (options.dump) formatted.wordProcessor->Dump(formatted.document, [](std::string_view piece) { std::cout << piece; });
  std::optional<docmodel::PageCounting> counting;
  if (CountsPagesAside(options, format)) counting.emplace(view);
  // Everything is written to temporary files first: a failure (a full disk) leaves no file in place.
  // The preview's pages are written on threads of their own while the Word file is.
  std::optional<PreviewWriting> previewWriting;
  if (options.previewDir) previewWriting.emplace(*options.previewDir, view, NoteTextOf(parameters.otherinfo));
  std::optional<OutputFile> output;
  if (options.output) output.emplace(StageDocument(*options.output, format, *formatted.wordProcessor, formatted.document, &source));
  std::optional<StagedPreview> preview;
  if (previewWriting) preview = previewWriting->Finish();
  const int pages = counting ? counting->Pages() : view.PageCount();
  if (StopRequested()) throw Stopped();  // Ctrl-C while the run went on: nothing is put in place
  if (preview) preview->Commit();
  if (output) {
    output->Commit();
    Note(*options.output == "/dev/stdout" ? messages::Say("run.wrote-stdout") : messages::Say("run.wrote", *options.output));
  }
  if (preview) Note(messages::Say("run.wrote-preview", std::to_string(preview->pages), *options.previewDir + "/index.html"));
  Note(messages::Say("run.formatted", std::to_string(view.ParagraphCount()), std::to_string(pages)));
}

// Each kind without a style is named in a warning; --strict refuses the list instead, in one
// line, before anything is formatted.
void CheckKinds(const SegmentPlan& plan, const RunParameters& parameters, bool strict) {
  for (const auto& said : KindWarnings(plan, parameters, strict)) Note(messages::Say("run.warning", messages::Text(said)));
}

// The run's segment plan, checked and shown when asked for; the paragraph texts are let go.
SegmentPlan SegmentList(const Options& options, docmodel::DocumentContent& content, const RunParameters& parameters) {
  const LentParagraphTexts paragraphs(content);
  std::optional<std::u16string> given;
  if (options.seginfo) given = ReadParameterFile(*options.seginfo);
  SegmentPlan plan = PlanSegments(paragraphs.Texts(), given, parameters.otherinfo);
  CheckKinds(plan, parameters, options.strict);
  if (options.showSegments) ShowSegments(plan, paragraphs.Texts(), options.why, given.has_value());
  return plan;
}

// Formats and delivers; where the note or the fitting decides on the pages, the content stays for
// two more runs and each decision that one line of room would turn is said, with its page.
void FormatAndDeliver(const Options& options, OutputFormat format, docmodel::docx::WordFile& source,
                      SegmentPlan plan, const RunParameters& parameters) {
  const std::optional<int> anchor = DecidingAnchor(source.content, plan.seginfo, parameters.otherinfo);
  if (!anchor) {
    // The content goes into the run (docmodel holds the document then), the segment table is let
    // go before it; saving takes only the file's other parts.
    plan.segments = {};
    Deliver(options, format,
            FormatDocument(std::move(source.content), std::move(plan.seginfo), parameters, options.host), parameters,
            source);
    return;
  }
  PageDecisions taken;
  int page = 0;
  {
    const FormattedDocument formatted =
        FormatDocument(source.content, plan.seginfo, parameters, options.host, std::nullopt, docmodel::RoomAdjustment{0, *anchor});
    Deliver(options, format, formatted, parameters, source);
    const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
    taken = PageDecisionsOf(view, parameters, plan);
    page = view.RoomAnchorPage().value_or(0);
  }
  for (const auto& decision : FindCloseDecisions(source.content, plan, parameters, options.host, *anchor, taken, page))
    Note(SayCloseDecision(decision));
}

int Run(const Options& options) {
  if (options.help) {
    std::cout << HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << VersionText();
    return 0;
  }
  if (IsBatch(options)) return RunBatchCommand(options);
  // A stop stops LibreOffice, takes the scratch folders away and writes nothing.
  const StopOnSignals stopping;
  if (options.to && !options.output) throw BadInput(messages::Say("output.to-without-output"));
  // "-o -" writes what --to names, the dump without it.
  const OutputFormat format = OutputFormatOf(options.output.value_or(""), options.to);
  if (options.output) {
    CheckOutputKeepsInput(options.input, *options.output, format);
    CheckOutputFormat(*options.output, format);
  }
  InputDocument input = OpenInput(options.input, {options.encoding});
  for (const auto& note : input.notes) Note(note);
  docmodel::docx::WordFile& source = input.file;
  const RunParameters parameters = ReadRunParameters(options.profile, options.styleinfo, options.pageinfo, options.otherinfo);
  SegmentPlan plan = SegmentList(options, source.content, parameters);
  if (!options.WantsRun()) return 0;
  NoteUnkept(options.input, source.notes, options.verbose);
  FormatAndDeliver(options, format, source, std::move(plan), parameters);
  return 0;
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
  tools::KeepFreedMemoryForTheNextStage();
  return tools::ExitStatusOf([&] {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "params")
      return tools::RunParamsCommand({arguments.begin() + 1, arguments.end()});
    if (!arguments.empty() && arguments[0] == "pages")
      return tools::RunPagesCommand({arguments.begin() + 1, arguments.end()});
    if (!arguments.empty() && arguments[0] == "serve") tools::StartServeProgram({arguments.begin() + 1, arguments.end()});
    return tools::Run(tools::ParseOptions(arguments));
  });
}
