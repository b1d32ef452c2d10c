#include "hosting/InMemoryRegistry.h"

#include "unicode/AsciiCase.h"

namespace hosting {

namespace {

// Lower-case ASCII letters, trailing backslashes dropped.
std::u16string Fold(std::u16string_view text) {
  while (!text.empty() && text.back() == u'\\') text.remove_suffix(1);
  return unicode::AsciiLowerCase(text);
}

class MemoryKey : public control::RegistryKey {
 public:
  MemoryKey(std::map<std::u16string, std::u16string> values, std::shared_ptr<int> openKeys)
      : values_(std::move(values)), openKeys_(std::move(openKeys)) {
    ++*openKeys_;
  }
  ~MemoryKey() override { --*openKeys_; }

  std::optional<std::u16string> ReadText(std::u16string_view name) override {
    const auto found = values_.find(Fold(name));
    if (found == values_.end() || found->second.size() > InMemoryRegistry::kMaxValueLength) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::u16string, std::u16string> values_;  // a snapshot taken when the key was opened
  std::shared_ptr<int> openKeys_;
};

}  // namespace

void InMemoryRegistry::AddKey(std::u16string_view path) { keys_[Fold(path)]; }

void InMemoryRegistry::SetValue(std::u16string_view path, std::u16string_view name, std::u16string value) {
  keys_[Fold(path)][Fold(name)] = std::move(value);
}

std::unique_ptr<control::RegistryKey> InMemoryRegistry::OpenKey(std::u16string_view path) {
  const auto found = keys_.find(Fold(path));
  if (found == keys_.end()) return nullptr;
  openedPaths_.emplace_back(path);
  return std::make_unique<MemoryKey>(found->second, openKeys_);
}

}  // namespace hosting
