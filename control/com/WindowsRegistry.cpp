#include "control/com/WindowsRegistry.h"

#include <string>

#include "com/Bstr.h"
#include "com/Windows.h"

namespace control::com {

using namespace ::com;
namespace {

constexpr DWORD kValueCharacters = 260;

class WindowsRegistryKey final : public RegistryKey {
 public:
  explicit WindowsRegistryKey(HKEY key) : key_(key) {}
  WindowsRegistryKey(const WindowsRegistryKey&) = delete;
  WindowsRegistryKey& operator=(const WindowsRegistryKey&) = delete;
  ~WindowsRegistryKey() override { RegCloseKey(key_); }

  std::optional<std::u16string> ReadText(std::u16string_view name) override {
    const std::u16string valueName(name);
    wchar_t buffer[kValueCharacters] = {};
    DWORD type = 0;
    DWORD size = sizeof buffer;
    if (RegQueryValueExW(key_, Wide(valueName), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
      return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    // The stored text may or may not end in its terminator.
    std::size_t length = size / sizeof(wchar_t);
    while (length > 0 && buffer[length - 1] == L'\0') --length;
    return std::u16string(reinterpret_cast<const char16_t*>(buffer), length);
  }

 private:
  HKEY key_;
};

}  // namespace

std::unique_ptr<RegistryKey> WindowsRegistry::OpenKey(std::u16string_view path) {
  const std::u16string keyPath(path);
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(keyPath), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
  return std::make_unique<WindowsRegistryKey>(key);
}

}  // namespace control::com
