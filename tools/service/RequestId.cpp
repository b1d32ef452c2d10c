#include "tools/service/RequestId.h"

#include <random>

namespace service {
namespace {

bool IsToken(std::string_view text) {
  if (text.empty() || text.size() > 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.' || c == ':'))
      return false;
  return true;
}

}  // namespace

std::string RequestIdOf(std::string_view given) {
  if (IsToken(given)) return std::string(given);
  thread_local std::mt19937_64 random{std::random_device{}()};
  constexpr char kDigits[] = "0123456789abcdef";
  std::string id(16, '0');
  std::uint64_t bits = random();
  for (char& c : id) c = kDigits[bits & 15], bits >>= 4;
  return id;
}

}  // namespace service
