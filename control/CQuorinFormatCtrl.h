#pragma once
// The control object: its ParameterState, the run driver and the identity members, reached
// through its dispatch table (`_DQuorinFormat`, DISPIDs 1 to 7) exactly as a host reaches it.
// The Windows shell's IDispatch forwards to Invoke; tests and the tool call it the same way.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "automation/Dispatch.h"
#include "control/ParameterState.h"
#include "control/PlatformServices.h"

namespace control {

class CQuorinFormatCtrl : public automation::Dispatch {
 public:
  explicit CQuorinFormatCtrl(PlatformServices services);
  ~CQuorinFormatCtrl() override;

  // Dispatch entry: the seven methods by DISPID, arguments in declaration order (DispatchTable.h).
  // Refusals before a method runs raise DispatchRefusal: an unknown DISPID or a kind other than
  // the member's kMemberNotFound, a wrong count kBadParamCount, a text argument that does not
  // convert to text kTypeMismatch. A failure of the method itself leaves as MethodFailure (an
  // AutomationError) whose description is the cause's (parameter errors included).
  automation::Variant Invoke(automation::DispId id, automation::InvokeKind kind,
                             std::span<const automation::Variant> args) override;
  std::u16string TypeName() const override { return u"QuorinFormat"; }
  // Method names, case-insensitive, as script callers look them up.
  automation::DispId IdOfName(std::u16string_view name) const override;
  // The member's kind from the dispatch table (Method for every DISPID).
  automation::InvokeKind KindOf(automation::DispId id) const override;

  // Event sinks: every connected sink receives FinishWordStyleEvent before a run's method returns.
  int ConnectSink(std::shared_ptr<EventSink> sink);  // gives a cookie
  void DisconnectSink(int cookie);

  // The members themselves (also used by GetVersion's sample run). They raise the cause of a
  // failure as it is; Invoke converts it. An empty document shows "没有取得IDispatchPtr" and the
  // method returns at once (0 from ExecWordStyle) without formatting and without the event.
  void SetWordStyle(const automation::AutomationObject& document, std::shared_ptr<const std::u16string> seginfo,
                    const std::u16string& styleinfo, const std::u16string& pageinfo,
                    const std::u16string& otherinfo);
  std::int32_t SetWordStyleParams(const std::u16string& styleinfo, const std::u16string& pageinfo,
                                  const std::u16string& otherinfo);
  std::int32_t ExecWordStyle(const automation::AutomationObject& document, std::shared_ptr<const std::u16string> seginfo);
  std::u16string GetCtrlGuid() const;
  std::u16string GetVersion();
  std::u16string GetGuid() const;
  std::u16string GetDocAppVersion() const;

  const ParameterState& State() const { return state_; }

 private:
  // The parsers: each replaces its part of state_ as the parameter formats say.
  void ParseSegmentList(std::shared_ptr<const std::u16string> seginfo);
  void ParseStyleList(std::u16string_view styleinfo);
  void ParsePageParameters(std::u16string_view pageinfo);
  void ParsePlacementRules(std::u16string_view otherinfo);
  // FinishWordStyleEvent to every connected sink, in the order they connected.
  void FireFinishWordStyleEvent();
  void ShowMessage(std::u16string_view text) const;

  struct Driver;  // the steps of a formatting run (RunDriver.cpp)
  PlatformServices services_;
  ParameterState state_;
  std::vector<std::pair<int, std::shared_ptr<EventSink>>> sinks_;
  int nextCookie_ = 1;
};

}  // namespace control
