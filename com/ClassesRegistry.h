#pragma once
// Self-registration under HKEY_CLASSES_ROOT: entries written as a list, keys removed as trees.

#include <span>
#include <string>

#include "com/Windows.h"

namespace com {

struct ClassesEntry {
  std::wstring key;        // below HKEY_CLASSES_ROOT, e.g. L"CLSID\\{...}\\InprocServer32"
  std::wstring valueName;  // empty: the key's default value
  std::wstring value;
  bool createOnly = false; // the key only, no value (e.g. "Control")
};

// Writes every entry; false at the first that fails.
bool WriteClassesEntries(std::span<const ClassesEntry> entries);

// Removes each key with everything below it; a key that is not there counts as removed.
bool DeleteClassesKeys(std::span<const std::wstring> keys);

// "{5C3E7A10-...}" of a GUID.
std::wstring GuidText(REFGUID guid);

}  // namespace com
