#include "tests/wine/client/DocModel.h"

#include <stdexcept>

namespace client {
namespace {

struct JudgmentParagraph {
  const wchar_t* text;
  const wchar_t* kind;
  const wchar_t* variant;
};

constexpr JudgmentParagraph kJudgment[] = {
    {L"某某市中级人民法院", L"CourtName", L"1"},
    {L"民事判决书", L"WritName", L"1"},
    {L"（2024）某01民初1号", L"CaseNum", L"1"},
    {L"原告：甲公司。", L"ManInfo", L"0"},
    {L"被告：乙公司。", L"ManInfo", L"0"},
    {L"本院经审理查明。", L"WritContent", L"0"},
    {L"审判员　张三", L"Judge", L"0"},
};

constexpr wchar_t kFieldSeparator = L'\x25BC', kRecordSeparator = L'\x25B2';

}  // namespace

DocModel::DocModel()
    : application_(CreateByProgId(L"QuorinDocModel.Application")),
      builtin_{BuiltinText(L"styleinfo"), BuiltinText(L"pageinfo"), BuiltinText(L"otherinfo")} {}

ComPtr<IDispatch> DocModel::Open(const std::wstring& text, const wchar_t* profile) {
  Outcome opened = Call(*application_.Get(), L"OpenText", {text, std::wstring(profile)});
  Require(opened.status, "OpenText");
  if (!opened.object) throw std::runtime_error("OpenText gave no document");
  return opened.object;
}

std::wstring DocModel::BuiltinText(const wchar_t* name) {
  return TextResult(Call(*application_.Get(), L"BuiltinParameters", {std::wstring(name)}), "BuiltinParameters");
}

std::wstring DocModel::ParagraphStyle(IDispatch* document, LONG number) {
  return TextResult(Call(*application_.Get(), L"ParagraphStyle", {document, number}), "ParagraphStyle");
}

std::wstring DocModel::TextResult(Outcome outcome, const char* what) {
  Require(outcome.status, what);
  if (outcome.type != VT_BSTR) throw std::runtime_error(std::string(what) + " gave no text");
  return outcome.text;
}

std::wstring JudgmentText() {
  std::wstring text;
  for (const JudgmentParagraph& paragraph : kJudgment) {
    if (!text.empty()) text += L'\n';
    text += paragraph.text;
  }
  return text;
}

std::wstring JudgmentSegments() {
  std::wstring list;
  int index = 0;
  for (const JudgmentParagraph& paragraph : kJudgment) {
    if (index > 0) list += kRecordSeparator;
    const std::wstring fields[] = {std::to_wstring(index++), paragraph.text, paragraph.kind, paragraph.text,
                                   paragraph.variant, L""};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      if (i > 0) list += kFieldSeparator;
      list += fields[i];
    }
  }
  return list;
}

}  // namespace client
