#include "tests/wine/client/Library.h"

#include <stdexcept>

namespace client {

Library::Library(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {
  if (module_ == nullptr) throw std::runtime_error("cannot load " + std::string(path.begin(), path.end()));
}

Library::~Library() { FreeLibrary(module_); }

FARPROC Library::Find(const char* name) const {
  FARPROC entry = GetProcAddress(module_, name);
  if (entry == nullptr) throw std::runtime_error(std::string("the DLL does not export ") + name);
  return entry;
}

}  // namespace client
