#include "control/CQuorinFormatCtrl.h"

#include <algorithm>
#include <exception>

#include "automation/DispatchRefusal.h"
#include "control/DispatchTable.h"
#include "control/MethodFailure.h"
#include "params/ParsePageParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "params/ParseStyleList.h"
#include "unicode/Utf.h"

namespace control {

using automation::Variant;

CQuorinFormatCtrl::CQuorinFormatCtrl(PlatformServices services) : services_(services) {}

CQuorinFormatCtrl::~CQuorinFormatCtrl() = default;

Variant CQuorinFormatCtrl::Invoke(automation::DispId id, automation::InvokeKind kind, std::span<const Variant> args) {
  const MethodInfo* method = FindMethod(id);
  if (method == nullptr || kind != method->kind) {
    throw automation::DispatchRefusal(automation::status::kMemberNotFound,
                                      u"QuorinFormat has no " + unicode::FromUtf8(automation::InvokeKindName(kind)) +
                                          u" with DISPID " + unicode::FromUtf8(std::to_string(id)));
  }
  const MethodArguments arguments = CheckArguments(*method, args);
  try {
    return method->call(*this, arguments);
  } catch (const std::exception&) {
    RethrowAsMethodFailure();
  }
}

automation::DispId CQuorinFormatCtrl::IdOfName(std::u16string_view name) const {
  const MethodInfo* method = FindMethodByName(name);
  return method == nullptr ? -1 : method->id;
}

automation::InvokeKind CQuorinFormatCtrl::KindOf(automation::DispId id) const {
  const MethodInfo* method = FindMethod(id);
  return method == nullptr ? automation::InvokeKind::Method : method->kind;
}

int CQuorinFormatCtrl::ConnectSink(std::shared_ptr<EventSink> sink) {
  sinks_.emplace_back(nextCookie_, std::move(sink));
  return nextCookie_++;
}

void CQuorinFormatCtrl::DisconnectSink(int cookie) {
  std::erase_if(sinks_, [&](const auto& entry) { return entry.first == cookie; });
}

void CQuorinFormatCtrl::FireFinishWordStyleEvent() {
  // A copy, so that a sink may disconnect itself while it handles the event.
  const auto sinks = sinks_;
  for (const auto& [cookie, sink] : sinks) sink->FinishWordStyleEvent();
}

void CQuorinFormatCtrl::ShowMessage(std::u16string_view text) const {
  if (services_.messageBox != nullptr) services_.messageBox->Show(text);
}

namespace {

// Parses into a new table that starts as `start` and publishes it in `part`, also when the parse
// fails part-way (the formats say what a rejected string leaves in place). A run that holds the
// old table keeps reading it.
template <class Table, class Parse>
void Republish(std::shared_ptr<const Table>& part, Table start, const Parse& parse) {
  auto next = std::make_shared<Table>(std::move(start));
  try {
    parse(*next);
  } catch (...) {
    part = std::move(next);
    throw;
  }
  part = std::move(next);
}

}  // namespace

void CQuorinFormatCtrl::ParseSegmentList(std::shared_ptr<const std::u16string> seginfo) {
  // The parse replaces the whole table, so the old one is not copied first.
  Republish(state_.segmentTable, params::SegmentTable{},
            [&](params::SegmentTable& table) { params::ParseSegmentList(std::move(seginfo), table); });
}

void CQuorinFormatCtrl::ParseStyleList(std::u16string_view styleinfo) {
  Republish(state_.styleTable, *state_.styleTable,
            [&](params::StyleTable& table) { params::ParseStyleList(styleinfo, table); });
}

void CQuorinFormatCtrl::ParsePageParameters(std::u16string_view pageinfo) {
  Republish(state_.pageRecord, *state_.pageRecord,
            [&](params::PageRecord& record) { params::ParsePageParameters(pageinfo, record); });
}

void CQuorinFormatCtrl::ParsePlacementRules(std::u16string_view otherinfo) {
  Republish(state_.placementSettings, *state_.placementSettings,
            [&](params::PlacementSettings& settings) { params::ParsePlacementRules(otherinfo, settings); });
}

}  // namespace control
