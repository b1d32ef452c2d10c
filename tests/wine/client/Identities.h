#pragma once
// The module's fixed identities as its callers know them, written out here rather than taken from
// the module's sources, so that a wrong value there shows in these tests.

#include "com/Windows.h"

namespace client {

inline constexpr wchar_t kControlProgId[] = L"QUORINFORMAT.QuorinFormatCtrl.1";
inline constexpr wchar_t kControlClsid[] = L"{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}";
inline constexpr wchar_t kPropPageClsid[] = L"{A1D46F2E-3C5B-47E9-8B10-6E2F9C4D7B05}";
inline constexpr wchar_t kTypeLibId[] = L"{3F8B2C6D-9E14-4A7B-B5C2-7D1E0F6A9C38}";
inline constexpr wchar_t kDispatchIid[] = L"{E24C9B7A-5D31-4C6E-A8F2-1B9D3E7C5A40}";
inline constexpr wchar_t kEventIid[] = L"{7D5A1E3C-2B9F-4E68-9C47-F0A3B6D81E2C}";

// The persistence interfaces the control declares safe for untrusted data.
inline constexpr wchar_t kPersistPropertyBagIid[] = L"{37D84F60-42CB-11CE-8135-00AA004BB851}";
inline constexpr wchar_t kPersistStreamInitIid[] = L"{7FD52380-4E07-101B-AE2D-08002B2EC713}";
inline constexpr wchar_t kPersistStorageIid[] = L"{0000010A-0000-0000-C000-000000000046}";
inline constexpr wchar_t kPersistMemoryIid[] = L"{BD1AE5E0-A6AE-11CE-BD37-504200C10000}";

// The GUID of a "{...}" text; raises std::runtime_error when it is not one.
GUID ParseGuid(const wchar_t* text);

}  // namespace client
