#pragma once
// What the control needs of the platform, as small interfaces: a read-only registry, a message
// box, creation of an automation object from a ProgID, and the sinks of FinishWordStyleEvent.
// Windows implementations live in control/com; portable ones serve tests and the tool.

#include <memory>
#include <optional>
#include <string>

#include "automation/AutomationObject.h"

namespace control {

// An open registry key; destruction closes it.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // The text value `name`, or nothing when it cannot be read (at most 260 characters are read).
  virtual std::optional<std::u16string> ReadText(std::u16string_view name) = 0;
};

// HKEY_LOCAL_MACHINE, opened with read access only.
class Registry {
 public:
  virtual ~Registry() = default;
  // The key at `path` (e.g. "SOFTWARE\\Microsoft\\Office\\12.0\\Word\\InstallRoot\\"), or null.
  virtual std::unique_ptr<RegistryKey> OpenKey(std::u16string_view path) = 0;
};

// A modal message box with an OK button and the module's name as caption.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(std::u16string_view text) = 0;
};

// Creates the automation object of a ProgID; raises AutomationError when it cannot.
class ObjectFactory {
 public:
  virtual ~ObjectFactory() = default;
  virtual automation::AutomationObject Create(std::u16string_view progId) = 0;
};

// A connected receiver of the control's events.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void FinishWordStyleEvent() = 0;
};

// The services one control object uses; they outlive it. A null service is absent: without a
// registry nothing reads as installed, without a message box messages are not shown, without an
// object factory every creation fails.
struct PlatformServices {
  Registry* registry = nullptr;
  MessageBox* messageBox = nullptr;
  ObjectFactory* objectFactory = nullptr;
};

}  // namespace control
