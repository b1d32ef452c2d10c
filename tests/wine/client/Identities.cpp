#include "tests/wine/client/Identities.h"

#include <stdexcept>

namespace client {

GUID ParseGuid(const wchar_t* text) {
  GUID guid;
  if (FAILED(IIDFromString(text, &guid))) throw std::runtime_error("not a GUID text");
  return guid;
}

}  // namespace client
