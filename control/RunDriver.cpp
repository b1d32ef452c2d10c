// The formatting methods: SetWordStyle (probe, Primary run or RunFallbackBinding),
// SetWordStyleParams and ExecWordStyle, with the steps of one formatting run in their order. Each
// step that can end a method is named (RunStep): the failure's source says which one failed.

#include <exception>

#include "automation/HostKind.h"
#include "automation/WordDispIds.h"
#include "control/CQuorinFormatCtrl.h"
#include "control/ClearSegmentFormatting.h"
#include "control/FormattingRun.h"
#include "control/MethodFailure.h"
#include "control/Messages.h"
#include "control/RemoveSegmentBookmarks.h"
#include "engine/ApplyPlacementRules.h"
#include "engine/ApplySegmentStyles.h"
#include "engine/InsertBlankPageNote.h"
#include "engine/PrepareSegmentParagraphs.h"
#include "engine/PurgePrefixedItems.h"
#include "engine/TightenLastPage.h"
#include "pagelayout/SetPageLayout.h"

namespace control {

using automation::AutomationObject;
using automation::HostKind;
using automation::Variant;

struct CQuorinFormatCtrl::Driver {
  // Holds the document's application of the Primary binding in `run` and reads its Version.
  // False when that read fails; a failure to get the application itself is raised.
  static bool ProbeApplication(FormattingRun& run) {
    run.application = RunStep(u"ProbeApplication", [&] {
      return run.document.Get<AutomationObject>(automation::disp::document::PrimaryApplication);
    });
    try {
      run.application.Get<std::u16string>(automation::disp::application::Version);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }

  // The whole run in the Fallback binding; gives 0.
  static std::int32_t RunFallbackBinding(CQuorinFormatCtrl& control, const AutomationObject& document) {
    if (document.Empty()) {
      control.ShowMessage(message::kNoDocumentInterface);
      return 0;
    }
    FormattingRun run{HostKind::Fallback, document, RunStep(u"Application", [&] {
                        return document.Get<AutomationObject>(automation::disp::document::Application);
                      })};
    Format(control, run);
    return 0;
  }

  // The steps after the binding is chosen. Only the clearing of old formatting is guarded. The
  // steps read the parameters as they were when the run began (ParameterState.h).
  static void Format(CQuorinFormatCtrl& control, const FormattingRun& run) {
    const ParameterState state = control.state_;
    try {
      ClearSegmentFormatting(run, *state.segmentTable);
    } catch (const std::exception&) {
      // The old formatting stays where clearing stopped; the run goes on with the page layout.
    }
    const params::PlacementSettings& placement = *state.placementSettings;
    RunStep(u"SetPageLayout", [&] { pagelayout::SetPageLayout(run.host, run.document, *state.pageRecord); });
    RunStep(u"PurgePrefixedItems", [&] { engine::PurgePrefixedItems(run.host, run.document); });
    RunStep(u"PrepareSegmentParagraphs",
            [&] { engine::PrepareSegmentParagraphs(run.host, run.document, *state.segmentTable); });
    RunStep(u"UndoClear", [&] { run.document.Call(automation::disp::document::UndoClear); });
    RunStep(u"ApplyPlacementRules",
            [&] { engine::ApplyPlacementRules(run.host, run.document, *state.segmentTable, placement); });
    RunStep(u"ApplySegmentStyles", [&] { engine::ApplySegmentStyles(run.host, run.document, *state.styleTable); });
    if (run.host == HostKind::Primary && !placement.fitSettings.topMarginPair.empty()) {
      RunStep(u"TightenLastPage", [&] {
        engine::TightenLastPage(run.host, run.document, *state.segmentTable, placement.fitSettings);
      });
    }
    RunStep(u"InsertBlankPageNote", [&] {
      engine::InsertBlankPageNote(run.host, run.document, *state.segmentTable, placement.blankPageNote);
    });
    RunStep(u"RemoveSegmentBookmarks", [&] { RemoveSegmentBookmarks(run.document); });
    RunStep(u"AcceptAllRevisions", [&] { run.document.Call(automation::disp::document::AcceptAllRevisions); });
    RunStep(u"UndoClear", [&] { run.document.Call(automation::disp::document::UndoClear); });
    if (run.host == HostKind::Primary) {
      RunStep(u"ScreenUpdating",
              [&] { run.application.Put(automation::disp::application::ScreenUpdating, Variant::Bool(true)); });
    }
    control.FireFinishWordStyleEvent();
  }

  // ExecWordStyle's formatting block, always in the Primary binding, on the parameters as they
  // were when the run began.
  static void FormatWithKeptParameters(const ParameterState& state, const AutomationObject& document) {
    constexpr HostKind host = HostKind::Primary;
    pagelayout::SetPageLayout(host, document, *state.pageRecord);
    engine::PurgePrefixedItems(host, document);
    engine::PrepareSegmentParagraphs(host, document, *state.segmentTable);
    engine::ApplyPlacementRules(host, document, *state.segmentTable, *state.placementSettings);
    engine::ApplySegmentStyles(host, document, *state.styleTable);
    engine::InsertBlankPageNote(host, document, *state.segmentTable, state.placementSettings->blankPageNote);
    RemoveSegmentBookmarks(document);
  }
};

void CQuorinFormatCtrl::SetWordStyle(const AutomationObject& document, std::shared_ptr<const std::u16string> seginfo,
                                     const std::u16string& styleinfo, const std::u16string& pageinfo,
                                     const std::u16string& otherinfo) {
  ParseSegmentList(std::move(seginfo));
  ParseStyleList(styleinfo);
  ParsePageParameters(pageinfo);
  ParsePlacementRules(otherinfo);
  if (document.Empty()) {
    Driver::RunFallbackBinding(*this, document);  // shows the message and formats nothing
    return;
  }
  FormattingRun run{HostKind::Primary, document, {}};
  if (!Driver::ProbeApplication(run)) {
    Driver::RunFallbackBinding(*this, document);
    return;
  }
  Driver::Format(*this, run);
}

std::int32_t CQuorinFormatCtrl::SetWordStyleParams(const std::u16string& styleinfo, const std::u16string& pageinfo,
                                                   const std::u16string& otherinfo) {
  ParseStyleList(styleinfo);
  ParsePageParameters(pageinfo);
  ParsePlacementRules(otherinfo);
  return 0;
}

std::int32_t CQuorinFormatCtrl::ExecWordStyle(const AutomationObject& document, std::shared_ptr<const std::u16string> seginfo) {
  std::int32_t result = 1;
  ParseSegmentList(std::move(seginfo));
  if (document.Empty()) {
    ShowMessage(message::kNoDocumentInterface);
    return 0;
  }
  const AutomationObject documentRef = document;
  const ParameterState snapshot = state_;  // what a call entering during the run replaces stays
  const auto application = RunStep(u"ScreenUpdating", [&] {
    auto primary = documentRef.Get<AutomationObject>(automation::disp::document::PrimaryApplication);
    primary.Put(automation::disp::application::ScreenUpdating, Variant::Bool(false));
    return primary;
  });
  try {
    Driver::FormatWithKeptParameters(snapshot, documentRef);
  } catch (const std::exception&) {
    result = 0;  // the changes made so far stay
  }
  RunStep(u"ScreenUpdating", [&] { application.Put(automation::disp::application::ScreenUpdating, Variant::Bool(true)); });
  FireFinishWordStyleEvent();
  return result;
}

}  // namespace control
