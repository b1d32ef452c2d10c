#pragma once
// A control object created the way a host creates it, over the portable services, and reached
// only through its dispatch entry.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "control/CQuorinFormatCtrl.h"
#include "hosting/InMemoryRegistry.h"
#include "hosting/RecordedMessageBox.h"

namespace control::test {

// Counts the events it receives; `onEvent` runs inside the event.
struct CountingSink : EventSink {
  int events = 0;
  std::function<void()> onEvent;
  void FinishWordStyleEvent() override {
    ++events;
    if (onEvent) onEvent();
  }
};

struct ControlHost {
  explicit ControlHost(ObjectFactory* factory = nullptr)
      : ctrl(automation::MakeDispatch<CQuorinFormatCtrl>(PlatformServices{&registry, &messages, factory})) {}

  // The connection-point side of the control (sinks) and its state, which tests read.
  CQuorinFormatCtrl& Control() const { return *static_cast<CQuorinFormatCtrl*>(ctrl.Get()); }

  // A method called by name, as a script calls it.
  automation::Variant CallByName(std::u16string_view name, std::vector<automation::Variant> args = {}) const {
    return ctrl.Invoke(ctrl.Get()->IdOfName(name), automation::InvokeKind::Method, std::move(args));
  }

  hosting::InMemoryRegistry registry;
  hosting::RecordedMessageBox messages;
  automation::AutomationObject ctrl;
};

}  // namespace control::test
