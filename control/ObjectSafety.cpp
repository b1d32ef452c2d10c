#include "control/ObjectSafety.h"

#include <algorithm>

#include "automation/AutomationError.h"

namespace control {

namespace {

constexpr std::int32_t kOk = 0;

bool IsExposed(const Guid& riid, std::span<const Guid> exposed) {
  return std::find(exposed.begin(), exposed.end(), riid) != exposed.end();
}

bool IsPersistenceInterface(const Guid& riid) {
  return riid == iid::kIPersistPropertyBag || riid == iid::kIPersistStreamInit || riid == iid::kIPersistStorage ||
         riid == iid::kIPersistMemory;
}

// The one option the control enables for riid, or 0 when it enables none.
std::uint32_t SafeOptionOf(const Guid& riid) {
  if (riid == iid::kIDispatch) return safety::kSafeForUntrustedCaller;
  if (IsPersistenceInterface(riid)) return safety::kSafeForUntrustedData;
  return 0;
}

}  // namespace

std::int32_t GetInterfaceSafetyOptions(const Guid& riid, std::uint32_t* supportedOptions,
                                       std::uint32_t* enabledOptions, std::span<const Guid> exposed) {
  if (supportedOptions == nullptr || enabledOptions == nullptr) return automation::status::kPointer;
  *supportedOptions = safety::kSupportedOptions;
  *enabledOptions = 0;
  if (!IsExposed(riid, exposed)) return automation::status::kNoInterface;
  const std::uint32_t option = SafeOptionOf(riid);
  if (option == 0) return automation::status::kNoInterface;
  *enabledOptions = option;
  return kOk;
}

std::int32_t SetInterfaceSafetyOptions(const Guid& riid, std::uint32_t optionMask, std::uint32_t enabledOptions,
                                       std::span<const Guid> exposed) {
  if (optionMask == 0 && enabledOptions == 0) return kOk;
  if (!IsExposed(riid, exposed)) return automation::status::kFail;
  const std::uint32_t option = SafeOptionOf(riid);
  if (option != 0 && optionMask == option && enabledOptions == option) return kOk;
  return automation::status::kFail;
}

}  // namespace control
