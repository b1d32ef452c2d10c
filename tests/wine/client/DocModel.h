#pragma once
// docmodel's COM server ("QuorinDocModel.Application") in the word processor's place: documents
// opened from text in the Word or the WPS profile, the module's built-in parameter strings, and
// read-back of what a run did. Also a short judgment and its segment list.

#include <string>

#include "tests/wine/client/Automation.h"

namespace client {

// The style, page and placement strings of one run.
struct RunParameters {
  std::wstring styleinfo, pageinfo, otherinfo;
};

class DocModel {
 public:
  DocModel();

  // A new document of one paragraph per line of `text`; `profile` is "Word" or "Wps".
  ComPtr<IDispatch> Open(const std::wstring& text, const wchar_t* profile);
  // The module's built-in strings.
  const RunParameters& Builtin() const { return builtin_; }
  // The style name of paragraph `number` (from 1) of `document`.
  std::wstring ParagraphStyle(IDispatch* document, LONG number);

 private:
  std::wstring BuiltinText(const wchar_t* name);
  std::wstring TextResult(Outcome outcome, const char* what);
  ComPtr<IDispatch> application_;
  RunParameters builtin_;
};

// The opening paragraphs of a fictional judgment, one per line.
std::wstring JudgmentText();
// Its segment list: every paragraph kept as it is, styled after its kind and variant.
std::wstring JudgmentSegments();
// A style list whose one record is far short of its fields: refused before any document is touched.
inline constexpr wchar_t kMalformedStyleInfo[] = L"CourtName\x25BCx";
// The style the first paragraph (the court's name) takes in a run over the judgment.
inline constexpr wchar_t kCourtNameStyle[] = L"quorinCourtName1";

}  // namespace client
