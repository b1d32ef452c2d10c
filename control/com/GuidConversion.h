#pragma once
// The portable control::Guid as the platform's GUID and back, field by field.

#include "com/Windows.h"
#include "control/Guid.h"

namespace control::com {

inline GUID ToGuid(const Guid& id) {
  GUID result;
  result.Data1 = id.data1;
  result.Data2 = id.data2;
  result.Data3 = id.data3;
  for (int i = 0; i < 8; ++i) result.Data4[i] = id.data4[i];
  return result;
}

inline Guid FromGuid(const GUID& id) {
  Guid result;
  result.data1 = id.Data1;
  result.data2 = id.Data2;
  result.data3 = id.Data3;
  for (int i = 0; i < 8; ++i) result.data4[i] = id.Data4[i];
  return result;
}

}  // namespace control::com
