#pragma once
// The control's read-only registry on Windows: keys of HKEY_LOCAL_MACHINE opened with KEY_READ,
// text values read into 260 wide characters, every key closed by its holder.

#include "control/PlatformServices.h"

namespace control::com {

class WindowsRegistry final : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(std::u16string_view path) override;
};

}  // namespace control::com
