#pragma once
// The fixed identity of the module and its classes: class identifiers, ProgIDs, type library and
// interface identifiers, registration values and version texts. Everything that names the control
// to the platform reads it from here.

#include <cstdint>
#include <string_view>

#include "control/Guid.h"

namespace control::identity {

inline constexpr std::u16string_view kModuleFileName = u"QuorinFormat.ocx";
// The module's name: caption of its message boxes and source of the exceptions its methods raise.
inline constexpr std::u16string_view kModuleName = u"QuorinFormat";

// The control; its CLSID is also the type library's coclass QuorinFormat.
inline constexpr Guid kControlClsid = Guid::Parse(u"{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}");
inline constexpr std::u16string_view kControlProgId = u"QUORINFORMAT.QuorinFormatCtrl.1";
inline constexpr std::u16string_view kControlTypeName = u"QuorinFormat Control";  // string resource 1
inline constexpr std::u16string_view kCoclassName = u"QuorinFormat";

// The (empty) property page.
inline constexpr Guid kPropPageClsid = Guid::Parse(u"{A1D46F2E-3C5B-47E9-8B10-6E2F9C4D7B05}");
inline constexpr std::u16string_view kPropPageProgId = u"QUORINFORMAT.QuorinFormatPropPage.1";
inline constexpr std::u16string_view kPropPageTypeName = u"QuorinFormat Property Page";  // string resource 2
inline constexpr std::u16string_view kPropPageCaption = u"General";                     // string resource 200

// The type library QuorinFormatLib, version 1.0, stored as resource TYPELIB 1.
inline constexpr Guid kTypeLibId = Guid::Parse(u"{3F8B2C6D-9E14-4A7B-B5C2-7D1E0F6A9C38}");
inline constexpr std::u16string_view kTypeLibName = u"QuorinFormatLib";
inline constexpr std::uint16_t kTypeLibMajorVersion = 1;
inline constexpr std::uint16_t kTypeLibMinorVersion = 0;

// The dispatch interface and the event interface of the control.
inline constexpr Guid kDispatchInterfaceId = Guid::Parse(u"{E24C9B7A-5D31-4C6E-A8F2-1B9D3E7C5A40}");
inline constexpr std::u16string_view kDispatchInterfaceName = u"_DQuorinFormat";
inline constexpr Guid kEventInterfaceId = Guid::Parse(u"{7D5A1E3C-2B9F-4E68-9C47-F0A3B6D81E2C}");
inline constexpr std::u16string_view kEventInterfaceName = u"_DQuorinFormatEvents";
inline constexpr std::int32_t kFinishWordStyleEventId = 1;  // FinishWordStyleEvent, no parameters

// OLEMISC: activate when visible, set client site first, inside-out, can't link inside,
// recompose on resize.
inline constexpr std::uint32_t kMiscStatus = 131473;  // 0x20191
inline constexpr std::u16string_view kThreadingModel = u"Apartment";
// Version 1.0 as the persisted version number.
inline constexpr std::uint32_t kPersistenceVersion = 0x10000;

// Version texts: the control's own (prefix of GetCtrlGuid), the one GetVersion reports, and the
// module's file and product version.
inline constexpr std::u16string_view kControlVersion = u"1.0.0.1";
inline constexpr std::u16string_view kReportedVersion = u"1.0.2.3";
inline constexpr std::u16string_view kModuleVersion = u"1.0.4.0";

}  // namespace control::identity
