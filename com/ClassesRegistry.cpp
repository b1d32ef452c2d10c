#include "com/ClassesRegistry.h"

namespace com {
namespace {

bool WriteEntry(const ClassesEntry& entry) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, entry.key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  LONG status = ERROR_SUCCESS;
  if (!entry.createOnly) {
    const DWORD bytes = static_cast<DWORD>((entry.value.size() + 1) * sizeof(wchar_t));
    status = RegSetValueExW(key, entry.valueName.empty() ? nullptr : entry.valueName.c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(entry.value.c_str()), bytes);
  }
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace

bool WriteClassesEntries(std::span<const ClassesEntry> entries) {
  for (const ClassesEntry& entry : entries) {
    if (!WriteEntry(entry)) return false;
  }
  return true;
}

bool DeleteClassesKeys(std::span<const std::wstring> keys) {
  bool removed = true;
  for (const std::wstring& key : keys) {
    const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) removed = false;
  }
  return removed;
}

std::wstring GuidText(REFGUID guid) {
  wchar_t text[40] = {};
  StringFromGUID2(guid, text, 40);
  return text;
}

}  // namespace com
