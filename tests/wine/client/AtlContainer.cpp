#include "tests/wine/client/AtlContainer.h"

#include <stdexcept>

namespace client {

AtlContainer::AtlContainer()
    : library_(L"atl.dll"),
      createControl_(library_.Entry<decltype(createControl_)>("AtlAxCreateControl")),
      getControl_(library_.Entry<decltype(getControl_)>("AtlAxGetControl")) {
  if (!library_.Entry<BOOL(WINAPI*)()>("AtlAxWinInit")()) throw std::runtime_error("AtlAxWinInit failed");
}

const AtlContainer& AtlContainer::Loaded() {
  static const AtlContainer container;
  return container;
}

}  // namespace client
