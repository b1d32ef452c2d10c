// Feeds arbitrary parameter strings and segment lists to whole formatting runs over a small
// docmodel document, through the control's dispatch entry as a host calls it.
//
// Input, UTF-8, lines separated by "\n": a mode line, then seginfo, styleinfo, pageinfo,
// otherinfo. A string that is missing or "*" takes a default (the document's own segment list, the
// built-in style and page lists, the sample placement rules), so that one fuzzed string alone
// still runs every step. Mode letters: "E" formats with
// SetWordStyleParams and ExecWordStyle instead of SetWordStyle, "K" uses the WPS-like host, "N"
// passes no document object; a number refuses that call of the word processor.
//
// Every call must succeed or fail with an automation exception that has a description; the
// event fires exactly for the runs that end normally on a document; the document stays
// consistent and no object outlives the run. Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "automation/AutomationError.h"
#include "automation/AutomationObject.h"
#include "docmodel/objects/WordProcessor.h"
#include "params/BuiltinParameters.h"
#include "tests/control/ControlHost.h"
#include "unicode/Utf.h"

namespace {

using automation::Variant;

void Require(bool condition) {
  if (!condition) std::abort();
}

struct Paragraph {
  std::u16string_view text, kind, variant;
};

constexpr Paragraph kDocument[] = {
    {u"北京市朝阳区人民法院", u"CourtName", u"1"},
    {u"民 事 裁 定 书", u"WritName", u"1"},
    {u"（2024）京0105民初23456号", u"CaseNum", u"1"},
    {u"原告：韩某，女，1990年8月3日出生，汉族，住北京市东城区。", u"ManInfo", u"1"},
    {u"原告韩某与被告北京某某餐饮管理有限公司服务合同纠纷一案，本院于2024年5月6日立案。", u"WritContent", u"1"},
    {u"准许原告韩某撤诉。", u"WritContent", u"0"},
    {u"本裁定为终审裁定。", u"WritContent", u"0"},
    {u"审　判　员　　朱　某", u"Judge", u"1"},
    {u"二〇二四年六月三日", u"Date", u"1"},
    {u"书　记　员　　秦　某", u"Clerk", u"1"},
};

const std::vector<std::u16string>& Paragraphs() {
  static const std::vector<std::u16string> paragraphs = [] {
    std::vector<std::u16string> texts;
    for (const auto& p : kDocument) texts.emplace_back(p.text);
    return texts;
  }();
  return paragraphs;
}

// One record per paragraph: index▼current▼kind▼target▼variant▼mark, joined by "▲".
const std::u16string& DocumentSegmentList() {
  static const std::u16string list = [] {
    std::u16string text;
    for (std::size_t k = 0; k < std::size(kDocument); ++k) {
      const auto& p = kDocument[k];
      if (k > 0) text += u"▲";
      text += unicode::FromUtf8(std::to_string(k));
      for (const auto field : {p.text, p.kind, p.text, p.variant, std::u16string_view()}) {
        text += u"▼";
        text += field;
      }
    }
    return text;
  }();
  return list;
}

struct Inputs {
  bool exec = false;
  bool wps = false;
  bool noDocument = false;
  std::size_t refusedCall = 0;  // 0: none
  std::u16string seginfo, styleinfo, pageinfo, otherinfo;
};

Inputs Read(std::string_view data) {
  std::vector<std::string_view> lines;
  for (std::size_t from = 0; lines.size() < 5;) {
    const auto end = data.find('\n', from);
    lines.push_back(data.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  Inputs in;
  for (const char c : lines[0]) {
    if (c == 'E') in.exec = true;
    if (c == 'K') in.wps = true;
    if (c == 'N') in.noDocument = true;
    if (c >= '0' && c <= '9' && in.refusedCall < 100000) in.refusedCall = in.refusedCall * 10 + (c - '0');
  }
  auto text = [&](std::size_t line, const std::u16string& builtin) {
    return line < lines.size() && lines[line] != "*" ? unicode::FromUtf8(lines[line]) : builtin;
  };
  in.seginfo = text(1, DocumentSegmentList());
  in.styleinfo = text(2, params::DefaultStyleList());
  in.pageinfo = text(3, params::DefaultPageList());
  in.otherinfo = text(4, params::SamplePlacementRules());
  return in;
}

// The main text ends with a mark, paragraphs tile it, bookmarks and the selection lie inside it.
void RequireConsistent(const docmodel::DocumentView& view) {
  const std::u16string text = view.Text();
  Require(!text.empty() && text.back() == u'\r');
  int start = 0;
  for (int i = 1; i <= view.ParagraphCount(); ++i) {
    const auto p = view.Paragraph(i);
    Require(p.start == start && p.end == p.start + static_cast<int>(p.text.size()) + 1);
    Require(p.text.find(u'\r') == std::u16string::npos);
    start = p.end;
  }
  Require(start == static_cast<int>(text.size()));
  for (const auto& b : view.Bookmarks()) Require(0 <= b.start && b.start <= b.end && b.end <= start);
  const auto selection = view.Selection();
  Require(0 <= selection.start && selection.start <= selection.end);
  Require(selection.story != u"main" || selection.end <= start);
  Require(view.PageCount() >= 1);
}

struct Outcome {
  bool failed = false;
  int events = 0;
};

Outcome Run(const Inputs& in, docmodel::WordProcessor& word, const automation::AutomationObject& document) {
  control::test::ControlHost host;
  const auto sink = std::make_shared<control::test::CountingSink>();
  host.Control().ConnectSink(sink);
  const Variant documentArgument = in.noDocument ? Variant() : document.AsArgument();
  Outcome outcome;
  try {
    if (in.exec) {
      host.CallByName(u"SetWordStyleParams",
                      {Variant::Text(in.styleinfo), Variant::Text(in.pageinfo), Variant::Text(in.otherinfo)});
      if (in.refusedCall > 0) word.Faults().FailCall(in.refusedCall);
      host.CallByName(u"ExecWordStyle", {documentArgument, Variant::Text(in.seginfo)});
    } else {
      if (in.refusedCall > 0) word.Faults().FailCall(in.refusedCall);
      host.CallByName(u"SetWordStyle", {documentArgument, Variant::Text(in.seginfo), Variant::Text(in.styleinfo),
                                        Variant::Text(in.pageinfo), Variant::Text(in.otherinfo)});
    }
  } catch (const automation::AutomationError& error) {
    Require(!error.Description().empty());
    outcome.failed = true;
  }
  outcome.events = sink->events;
  // The missing document is reported once parsing has passed.
  Require(host.messages.Messages().empty() == (outcome.failed || !in.noDocument));
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Inputs in = Read(std::string_view(reinterpret_cast<const char*>(data), size));
  docmodel::WordProcessor word(in.wps ? docmodel::HostProfile::Wps : docmodel::HostProfile::Word);
  word.Journal().SetRecording(false);
  const auto document = word.OpenDocument(Paragraphs());
  const long liveBefore = automation::Dispatch::LiveObjects();

  const Outcome outcome = Run(in, word, document);
  Require(automation::Dispatch::LiveObjects() == liveBefore);
  Require(outcome.events == (outcome.failed || in.noDocument ? 0 : 1));
  RequireConsistent(word.View(document));
  return 0;
}
