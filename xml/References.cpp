#include "xml/References.h"

#include <algorithm>
#include <array>
#include <utility>

#include "unicode/Quoted.h"

namespace xml {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 5> kPredefined = {
    {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}}};

// What an "&" followed by none of these stood for is shown by its first few bytes.
constexpr std::size_t kShownAfterAmpersand = 12;

// Bytes of an entity's name or of a reference's digits (names may hold any byte of a non-ASCII character).
bool InReference(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == ':' || u == '-' || u == '.' || u >= 0x80;
}

bool AllowedCharacter(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::string& out, unsigned long c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point of the digits of "&#...;" (`digits` without "#"), or nothing when they are no number.
std::optional<unsigned long> CodePoint(std::string_view digits) {
  const bool hex = digits.starts_with('x');
  if (hex) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  unsigned long code = 0;
  for (const char d : digits) {
    int value = d >= '0' && d <= '9' ? d - '0' : -1;
    if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
    if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
    if (value < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
    if (code > 0x10FFFF) return 0x110000;  // beyond every character, however many digits follow
  }
  return code;
}

}  // namespace

std::string Described(const ReferenceFault& fault) {
  const std::string reference = unicode::Shortened(fault.reference);
  switch (fault.kind) {
    case ReferenceFault::UndefinedEntity: return "the undefined entity " + reference;
    case ReferenceFault::ForbiddenCharacter: return "the character reference " + reference + " to a character XML does not allow";
    case ReferenceFault::MalformedCharacter: return "the malformed character reference " + reference;
    case ReferenceFault::NoReference: break;
  }
  return "an \"&\" that starts no reference (" + reference + ")";
}

std::optional<ReferenceFault> DecodeReferences(std::string_view raw, std::string& out) {
  out.clear();
  out.reserve(raw.size());
  for (std::size_t at = 0;;) {
    const std::size_t amp = raw.find('&', at);
    out.append(raw.substr(at, amp - at));
    if (amp == std::string_view::npos) return std::nullopt;
    std::size_t semicolon = amp + 1;
    if (semicolon < raw.size() && raw[semicolon] == '#') ++semicolon;
    while (semicolon < raw.size() && InReference(raw[semicolon])) ++semicolon;
    if (semicolon == raw.size() || raw[semicolon] != ';' || semicolon == amp + 1)
      return ReferenceFault{ReferenceFault::NoReference, raw.substr(amp, kShownAfterAmpersand)};
    const std::string_view reference = raw.substr(amp, semicolon + 1 - amp);
    const std::string_view name = reference.substr(1, reference.size() - 2);
    if (name.starts_with('#')) {
      const auto code = CodePoint(name.substr(1));
      if (!code) return ReferenceFault{ReferenceFault::MalformedCharacter, reference};
      if (!AllowedCharacter(*code)) return ReferenceFault{ReferenceFault::ForbiddenCharacter, reference};
      AppendUtf8(out, *code);
    } else {
      const auto known = std::find_if(kPredefined.begin(), kPredefined.end(), [&](const auto& entity) { return entity.first == name; });
      if (known == kPredefined.end()) return ReferenceFault{ReferenceFault::UndefinedEntity, reference};
      out += known->second;
    }
    at = semicolon + 1;
  }
}

}  // namespace xml
