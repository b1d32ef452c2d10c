#include "tools/quorin-format/Options.h"

#include <functional>
#include <map>

#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

using Setter = std::function<void(Options&, const std::string&)>;

docmodel::HostProfile HostOf(const std::string& name) {
  if (name == "word") return docmodel::HostProfile::Word;
  if (name == "wps") return docmodel::HostProfile::Wps;
  throw BadInput("--host takes word or wps, not \"" + name + "\"");
}

// Options that take a value.
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"-o", [](Options& o, const std::string& v) { o.output = v; }},
      {"--output", [](Options& o, const std::string& v) { o.output = v; }},
      {"--seginfo", [](Options& o, const std::string& v) { o.seginfo = v; }},
      {"--styleinfo", [](Options& o, const std::string& v) { o.styleinfo = v; }},
      {"--pageinfo", [](Options& o, const std::string& v) { o.pageinfo = v; }},
      {"--otherinfo", [](Options& o, const std::string& v) { o.otherinfo = v; }},
      {"--host", [](Options& o, const std::string& v) { o.host = HostOf(v); }},
      {"--preview", [](Options& o, const std::string& v) { o.previewDir = v; }},
  };
  return options;
}

// Switches.
const std::map<std::string, bool Options::*>& FlagOptions() {
  static const std::map<std::string, bool Options::*> options = {
      {"--show-segments", &Options::showSegments}, {"--dump", &Options::dump},
      {"--strict", &Options::strict},              {"--help", &Options::help},
      {"-h", &Options::help},                      {"--version", &Options::version},
  };
  return options;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> inputs;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string word = arguments[i];
    if (word.size() < 2 || word[0] != '-') {
      inputs.push_back(word);
      continue;
    }
    std::optional<std::string> attached;
    if (auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
      attached = word.substr(equals + 1);
      word.resize(equals);
    }
    if (auto flag = FlagOptions().find(word); flag != FlagOptions().end() && !attached) {
      options.*(flag->second) = true;
    } else if (auto setter = ValueOptions().find(word); setter != ValueOptions().end()) {
      if (!attached && i + 1 == arguments.size()) throw BadInput(word + " needs a value (see --help)");
      setter->second(options, attached ? *attached : arguments[++i]);
    } else {
      throw BadInput("unknown option " + arguments[i] + " (see --help)");
    }
  }
  if (options.help || options.version) return options;
  if (inputs.empty()) throw BadInput("no INPUT document given (see --help)");
  if (inputs.size() > 1) throw BadInput("one INPUT document only, got \"" + inputs[0] + "\" and \"" + inputs[1] + "\"");
  options.input = inputs[0];
  return options;
}

std::string HelpText() {
  return R"(usage: quorin-format INPUT [-o OUTPUT] [--seginfo FILE] [--styleinfo FILE] [--pageinfo FILE]
                     [--otherinfo FILE] [--host word|wps] [--show-segments] [--dump] [--preview DIR] [--strict]

Formats a court document with the QuorinFormat control, in an embedded word processor.
INPUT is a Word file (.docx), a UTF-8 text file (one paragraph per line), or a .doc, .rtf, .odt or
.wps file, which LibreOffice converts to a Word file first.

  -o, --output OUTPUT   write the formatted document to OUTPUT: a Word file when it ends in .docx;
                        PDF, .doc, .rtf or .odt through LibreOffice; else the document's dump
                          quorin-format judgment.docx -o formatted.docx
                          quorin-format judgment.doc -o formatted.pdf
                          quorin-format examples/civil-judgment.txt -o out/civil-judgment.txt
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
  --dump                print the formatted document's dump
                          quorin-format judgment.txt --dump
  --preview DIR         write one SVG per page and DIR/index.html showing them side by side
                          quorin-format examples/civil-judgment.txt --preview out/preview
  --strict              refuse (exit 2) a segment list naming a kind that the style parameters do
                        not define, instead of warning and leaving its paragraph unstyled
                          quorin-format judgment.txt --seginfo judgment.seginfo --strict -o out.txt
  --version             print the tool's and the control's version texts and the default
                        placement rules
                          quorin-format --version
  -h, --help            print this text
                          quorin-format --help

A parameter file holds the string as UTF-8; one trailing line break is dropped.
LibreOffice is found as $QUORIN_SOFFICE, else soffice or libreoffice on the PATH; each conversion
runs headless, with a profile of its own, for at most two minutes.
Exit status: 0 done, 1 the formatting run failed, 2 bad input (files, options, parameters).
)";
}

}  // namespace tools
