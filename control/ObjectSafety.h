#pragma once
// The control's safety answers to a scripting host (IObjectSafety): scriptable through IDispatch
// by an untrusted caller, and its persistence interfaces safe for untrusted data. Nothing is
// stored; the answers depend only on the arguments. Results are the HRESULT values as int32.

#include <cstdint>
#include <span>

#include "control/Guid.h"

namespace control {

namespace safety {
inline constexpr std::uint32_t kSafeForUntrustedCaller = 1;  // INTERFACESAFE_FOR_UNTRUSTED_CALLER
inline constexpr std::uint32_t kSafeForUntrustedData = 2;    // INTERFACESAFE_FOR_UNTRUSTED_DATA
inline constexpr std::uint32_t kSupportedOptions = kSafeForUntrustedCaller | kSafeForUntrustedData;
}  // namespace safety

// Interface identifiers the safety answers recognise (values as the platform defines them).
namespace iid {
inline constexpr Guid kIObjectSafety = Guid::Parse(u"{CB5BDC81-93C1-11CF-8F20-00805F2CD064}");
inline constexpr Guid kIDispatch = Guid::Parse(u"{00020400-0000-0000-C000-000000000046}");
inline constexpr Guid kIPersistPropertyBag = Guid::Parse(u"{37D84F60-42CB-11CE-8135-00AA004BB851}");
inline constexpr Guid kIPersistStreamInit = Guid::Parse(u"{7FD52380-4E07-101B-AE2D-08002B2EC713}");
inline constexpr Guid kIPersistStorage = Guid::Parse(u"{0000010A-0000-0000-C000-000000000046}");
inline constexpr Guid kIPersistMemory = Guid::Parse(u"{BD1AE5E0-A6AE-11CE-BD37-504200C10000}");
}  // namespace iid

// GetInterfaceSafetyOptions for interface `riid`. `exposed` lists the interfaces the control
// answers QueryInterface for. E_POINTER when an output is null (nothing written); otherwise
// supported = 3 and enabled = 1 (IDispatch), 2 (a persistence interface) with S_OK, or
// enabled = 0 with E_NOINTERFACE.
std::int32_t GetInterfaceSafetyOptions(const Guid& riid, std::uint32_t* supportedOptions,
                                       std::uint32_t* enabledOptions, std::span<const Guid> exposed);

// SetInterfaceSafetyOptions: S_OK when mask and options are both 0 (any riid), or when they both
// equal exactly the option GetInterfaceSafetyOptions enables for an exposed riid; else E_FAIL.
std::int32_t SetInterfaceSafetyOptions(const Guid& riid, std::uint32_t optionMask, std::uint32_t enabledOptions,
                                       std::span<const Guid> exposed);

}  // namespace control
