#pragma once
// A DLL loaded for the life of this object, and its entry points found by name.

#include <string>

#include "com/Windows.h"

namespace client {

class Library {
 public:
  // Raises std::runtime_error naming `path` when it does not load.
  explicit Library(const std::wstring& path);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();

  // The exported function `name` as `Function`; raises when the DLL does not export it.
  template <class Function>
  Function Entry(const char* name) const {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(Find(name)));
  }

 private:
  FARPROC Find(const char* name) const;
  HMODULE module_;
};

}  // namespace client
