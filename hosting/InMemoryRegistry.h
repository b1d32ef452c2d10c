#pragma once
// A registry held in memory, for tests and the command-line tool: keys with text values. Key
// paths and value names compare case-insensitively, trailing backslashes ignored, as the Windows
// registry does. It counts the keys open at any time, so that a test can see every key closed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/PlatformServices.h"

namespace hosting {

class InMemoryRegistry : public control::Registry {
 public:
  // Values longer than the 259 characters a 260-character buffer holds cannot be read.
  static constexpr std::size_t kMaxValueLength = 259;

  // Creates the key (no values) if it does not exist.
  void AddKey(std::u16string_view path);
  // Creates the key if needed and sets its text value `name`.
  void SetValue(std::u16string_view path, std::u16string_view name, std::u16string value);

  std::unique_ptr<control::RegistryKey> OpenKey(std::u16string_view path) override;

  // Keys opened and not yet closed.
  int OpenKeys() const { return *openKeys_; }
  // Paths of every successful OpenKey, in order.
  const std::vector<std::u16string>& OpenedPaths() const { return openedPaths_; }

 private:
  using Values = std::map<std::u16string, std::u16string>;  // folded name to value
  std::map<std::u16string, Values> keys_;                    // folded path to values
  // Shared with the open keys, which may outlive neither the registry nor its contents' meaning.
  std::shared_ptr<int> openKeys_ = std::make_shared<int>(0);
  std::vector<std::u16string> openedPaths_;
};

}  // namespace hosting
