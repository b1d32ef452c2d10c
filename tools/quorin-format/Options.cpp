#include "tools/quorin-format/Options.h"

#include <functional>
#include <map>

#include "tools/quorin-format/CommandLine.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

using Setter = std::function<void(Options&, const std::string&)>;

docmodel::HostProfile HostOf(const std::string& name) {
  if (name == "word") return docmodel::HostProfile::Word;
  if (name == "wps") return docmodel::HostProfile::Wps;
  throw BadInput("--host takes word or wps, not \"" + name + "\"");
}

TextEncoding EncodingOf(const std::string& name) {
  if (const auto encoding = TextEncodingNamed(name)) return *encoding;
  throw BadInput(messages::Say("option.encoding-unknown", name));
}

int JobsOf(const std::string& count) {
  std::size_t used = 0;
  int jobs = 0;
  try {
    jobs = std::stoi(count, &used);
  } catch (const std::exception&) {
  }
  if (used != count.size() || jobs < 1) throw BadInput("--jobs takes a whole number from 1, not \"" + count + "\"");
  return jobs;
}

// Options that take a value, by their names as CLI11 reads them ("-o,--output": either).
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      // "-" is standard output, as in other tools; the one safe writer writes into it, never over it.
      {"-o,--output", [](Options& o, const std::string& v) { o.output = v == "-" ? "/dev/stdout" : v; }},
      {"--seginfo", [](Options& o, const std::string& v) { o.seginfo = v; }},
      {"--styleinfo", [](Options& o, const std::string& v) { o.styleinfo = v; }},
      {"--pageinfo", [](Options& o, const std::string& v) { o.pageinfo = v; }},
      {"--otherinfo", [](Options& o, const std::string& v) { o.otherinfo = v; }},
      {"--host", [](Options& o, const std::string& v) { o.host = HostOf(v); }},
      {"--preview", [](Options& o, const std::string& v) { o.previewDir = v; }},
      {"--jobs", [](Options& o, const std::string& v) { o.jobs = JobsOf(v); }},
      {"--report", [](Options& o, const std::string& v) { o.report = v; }},
      {"--to", [](Options& o, const std::string& v) { o.to = OutputFormatNamed(v); }},
      {"--encoding", [](Options& o, const std::string& v) { o.encoding = EncodingOf(v); }},
  };
  return options;
}

// Switches.
const std::map<std::string, bool Options::*>& FlagOptions() {
  static const std::map<std::string, bool Options::*> options = {
      {"--show-segments", &Options::showSegments}, {"--why", &Options::why}, {"--dump", &Options::dump},
      {"--strict", &Options::strict},              {"--help", &Options::help},
      {"-h", &Options::help},                      {"--version", &Options::version},
      {"--skip-existing", &Options::skipExisting},
  };
  return options;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> inputs;
  CLI::App app;
  app.set_help_flag();  // --help prints this tool's own text
  app.allow_extras();   // unknown options are named in this tool's words
  app.add_option("INPUT", inputs);
  for (const auto& [names, setter] : ValueOptions())
    app.add_option_function<std::string>(names, [&options, set = setter](const std::string& value) { set(options, value); })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  for (const auto& [names, member] : FlagOptions()) app.add_flag(names, options.*member);
  for (auto& word : ParseCommandLine(app, arguments, "--help")) inputs.push_back(std::move(word));
  if (options.help || options.version) return options;
  options.showSegments = options.showSegments || options.why;
  if (inputs.empty()) throw BadInput("no INPUT document given (see --help)");
  options.input = inputs[0];
  options.inputs = std::move(inputs);
  return options;
}

std::string HelpText() {
  return R"(usage: quorin-format INPUT [-o OUTPUT] [--to FORMAT] [--seginfo FILE] [--styleinfo FILE] [--pageinfo FILE]
                     [--otherinfo FILE] [--host word|wps] [--encoding NAME] [--show-segments [--why]] [--dump]
                     [--preview DIR] [--strict]
       quorin-format INPUT... -o FOLDER/ [--to FORMAT] [--jobs N] [--report FILE.json] [--skip-existing] ...
       quorin-format params styleinfo|pageinfo|otherinfo   (a built-in parameter string to start from)
       quorin-format serve [--listen 127.0.0.1:8080]       (the formatting service; serve --help)
       quorin-format pages FILE [--json]                   (docmodel's pages of FILE as read, unformatted)

Formats a court document with the QuorinFormat control, in an embedded word processor.
INPUT is known by its content, whatever its name: a Word file (.docx), a .doc, .wps, .rtf or .odt
file (which LibreOffice converts to a Word file first), or text, one paragraph per line (UTF-8;
UTF-16 with its byte order mark, as Notepad saves "Unicode"; GB18030/GBK, as Notepad saves "ANSI"
on Chinese Windows, said in a note showing the first line). A name that says another kind is
noted; a PDF or a Word file with macros (.docm) is refused. "-" (or /dev/stdin) is standard input.

  -o, --output OUTPUT   write the formatted document to OUTPUT, in the format its extension names:
                        .docx a Word file; .pdf, .doc, .rtf or .odt through LibreOffice; .txt (or no
                        extension) the document's dump; another extension is refused. "-" is
                        standard output (the dump, or what --to names; a Word file or PDF is not
                        written to a terminal); a device or FIFO is written into
                          quorin-format judgment.docx -o formatted.docx
                          quorin-format judgment.doc -o formatted.pdf
                          quorin-format examples/civil-judgment.txt -o out/civil-judgment.txt
  --to FORMAT           write FORMAT whatever OUTPUT's name: docx, doc, rtf, odt, pdf or txt (the
                        dump); in a batch every output takes it, with its extension
                          quorin-format judgment.txt -o - --to docx > formatted.docx
                          quorin-format archive/ -o formatted/ --to docx
  --encoding NAME       read text INPUTs as utf-8, utf-16 or gb18030 (gbk) instead of by their bytes
                          quorin-format export.txt --encoding gb18030 -o judgment.docx
  --seginfo FILE        the segment list, exactly as a host passes it; without it the tool builds one
                        from the paragraph texts
                          quorin-format judgment.txt --seginfo judgment.seginfo -o out.txt
  --styleinfo FILE      the style parameters (default: the control's built-in style list)
                          quorin-format judgment.txt --styleinfo court.styleinfo --dump
  --pageinfo FILE       the page parameters (default: the built-in page list)
                          quorin-format judgment.txt --pageinfo a4.pageinfo --dump
  --otherinfo FILE      the placement rules (default: the tool's own, which keep the whole closing
                        block with the last body paragraph; --version prints them)
                          quorin-format judgment.txt --otherinfo rules.otherinfo --dump
  --host word|wps       the word processor to imitate: word (default) or wps
                          quorin-format judgment.txt --host wps --dump
  --show-segments       print the segment list as a table and as the seginfo string; without -o,
                        --dump or --preview nothing is formatted
                          quorin-format judgment.txt --show-segments
  --why                 with --show-segments (which it implies): each paragraph's line also gives its
                        kind's score and the features that decided it (a built list only)
                          quorin-format judgment.txt --show-segments --why
  --dump                print the formatted document's dump
                          quorin-format judgment.txt --dump
  --preview DIR         write one SVG per page and DIR/index.html showing them side by side
                          quorin-format examples/civil-judgment.txt --preview out/preview
  --strict              refuse (exit 2) a segment list naming a kind that the style parameters do
                        not define, instead of warning and leaving its paragraph unstyled
                          quorin-format judgment.txt --seginfo judgment.seginfo --strict -o out.txt
  --jobs N              with several INPUTs or a folder: format N files at once (default: one per
                        core); each formatted file goes to FOLDER/ under its own name
                          quorin-format examples/*-judgment.txt examples/ruling.txt -o out/ --jobs 4
  --report FILE.json    with several INPUTs: write one JSON record per INPUT (status: formatted, bad
                        input, run failed, skipped, kept or not done; pages, paragraphs, blank-page
                        note, fitting stages, warnings, notes, pages to check in Word because one
                        line of room would decide the note or the fitting otherwise, error);
                        written after Ctrl-C too
                          quorin-format archive/ -o formatted/ --report formatted/report.json
  --skip-existing       in a batch, keep each output that is newer than its input (to resume)
                          quorin-format archive/ -o formatted/ --skip-existing
  --version             print the tool's and the control's version texts and the default
                        placement rules
                          quorin-format --version
  -h, --help            print this text
                          quorin-format --help
  --                    ends the options: every word after it is an INPUT
                          quorin-format --dump -- -x.odt

pages FILE prints where docmodel's pages of FILE start, as read and not formatted: one line a page,
page number, paragraph (body order, table cells' paragraphs in document order), character offset in
it and the page's first 20 characters, tab-separated; --json prints the same as one JSON object
                          quorin-format pages judgment.docx
A parameter file holds the string as UTF-8; one trailing line break is dropped. Start from the
built-in one: quorin-format params styleinfo > court.styleinfo
LibreOffice is found as $QUORIN_SOFFICE, else soffice or libreoffice on the PATH; each conversion
runs headless, with a profile of its own, for at most two minutes (a batch converts a group of
files per start of LibreOffice).
Exit status: 0 done, 1 the formatting run failed, 2 bad input (files, options, parameters);
for several INPUTs: 2 when any input was bad, else 1 when any run failed; 130 (SIGINT) or 143
(SIGTERM) for a batch stopped by that signal, after its report and summary.
)";
}

}  // namespace tools
