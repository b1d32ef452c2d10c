#pragma once
// A short docmodel document whose paragraphs match a segment table written as rows, in the host
// profile of one binding, with helpers to give paragraphs direct format and to read the outcome.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "docmodel/objects/WordProcessor.h"
#include "params/SegmentRecord.h"
#include "params/StyleRecord.h"
#include "tests/support/Bindings.h"

namespace engine::test {

using automation::AutomationObject;
using automation::HostKind;

// One segment: its paragraph's text is `text` (default "<kind> <position>"), its target text
// `target` (default: the same text).
struct Row {
  std::u16string kind = {};
  std::u16string variant = u"1";
  std::u16string mark = {};
  std::optional<std::u16string> text = {};
  std::optional<std::u16string> target = {};
};

// The table of these rows, keyed by position, index = position, bookmark names as the parser
// builds them ("quorin1000_<kind>_<variant>_<mark>", ...).
params::SegmentTable Segments(const std::vector<Row>& rows);

// A parameterised suite run once per binding, the cases named "Primary" / "Fallback".
class ByBinding : public ::testing::TestWithParam<HostKind> {};
#define ENGINE_BOTH_BINDINGS(Suite)                  \
  class Suite : public ::engine::test::ByBinding {}; \
  INSTANTIATE_TEST_SUITE_P(Bindings, Suite, ::testing::ValuesIn(::testsupport::kBothBindings), ::testsupport::BindingName)

class EngineFixture {
 public:
  // A document of these paragraph texts, or of a notation ("甲|乙", see tests/support/DocFixture.h).
  EngineFixture(HostKind host, std::vector<std::u16string> paragraphs);
  EngineFixture(HostKind host, std::string_view notation);
  // A document of one paragraph per row, with the rows' table in `segments`.
  EngineFixture(HostKind host, const std::vector<Row>& rows);

  HostKind host;
  docmodel::WordProcessor processor;
  params::SegmentTable segments;
  AutomationObject document;

  docmodel::DocumentView View() const { return processor.View(document); }
  docmodel::CallJournal& Journal() { return processor.Journal(); }

  std::vector<std::u16string> Texts() const;          // paragraph texts, in order
  std::vector<std::u16string> Styles() const;         // paragraph style names, in order
  std::vector<std::u16string> BookmarkNames() const;  // in document order
  std::vector<int> Flags(int docmodel::ParagraphFormatValues::*flag) const;  // per paragraph
  std::vector<float> FontSizes() const;               // per paragraph (its first character)
  // The text each bookmark covers, by name.
  std::u16string BookmarkText(std::u16string_view name) const;

  // Direct paragraph format on paragraph `number` (1-based), as a document from elsewhere has it.
  void SetParagraphFlag(int number, automation::DispId id, int value) const;
  void AddBookmark(const std::u16string& name, int start, int end) const;
  void AddStyle(const std::u16string& name) const;
  // Bookmarks every row's paragraph the way preparation does.
  void BookmarkSegments() const;
};

// A style record whose every value is neutral text ("0", sizes "16", colours automatic), to be
// changed slot by slot.
params::StyleRecord PlainStyle(const std::u16string& kind);

// One call as the engine made it, arguments untouched (shared references stay shared).
struct RawCall {
  std::u16string object;
  automation::DispId id;
  std::vector<automation::Variant> arguments;
};

// `object` wrapped so that every call through it, and through every object reached from it, is
// logged in `calls` before it is forwarded. For the forms of calls docmodel's journal does not
// keep, such as two arguments referring to one variant.
AutomationObject Spied(const AutomationObject& object, std::vector<RawCall>& calls);

// The journal's calls of one object type and kind, as DISPIDs in order.
std::vector<automation::DispId> IdsOf(const docmodel::CallJournal& journal, std::u16string_view object,
                                      automation::InvokeKind kind);

}  // namespace engine::test
