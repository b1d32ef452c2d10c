#include "tools/messages/Language.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace messages {
namespace {

bool NamesChinese(std::string_view name) {
  return name.size() >= 2 && (name[0] == 'z' || name[0] == 'Z') && (name[1] == 'h' || name[1] == 'H') &&
         (name.size() == 2 || name[2] == '_' || name[2] == '-' || name[2] == '.' || name[2] == '@');
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The quality of one Accept-Language entry ("en;q=0.8" → 0.8), 1 when it states none, 0 when it
// cannot be read.
double QualityOf(std::string_view parameters) {
  const auto q = parameters.find("q=");
  if (q == std::string_view::npos) return 1.0;
  const std::string value(Trimmed(parameters.substr(q + 2)));
  char* end = nullptr;
  const double quality = std::strtod(value.c_str(), &end);
  return end == value.c_str() ? 0.0 : quality;
}

}  // namespace

Language LanguageOfEnvironment(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view first(value);
    first = first.substr(0, first.find(':'));
    return NamesChinese(first) ? Language::Chinese : Language::English;
  }
  return Language::English;
}

Language ProcessLanguage() {
  static const Language language = LanguageOfEnvironment([](const char* name) { return std::getenv(name); });
  return language;
}

Language LanguageOfAcceptLanguage(std::string_view header) {
  std::optional<std::pair<double, Language>> best;
  while (!header.empty()) {
    const auto comma = header.find(',');
    const std::string_view entry = header.substr(0, comma);
    header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    const auto semicolon = entry.find(';');
    const std::string_view tag = Trimmed(entry.substr(0, semicolon));
    const double quality = semicolon == std::string_view::npos ? 1.0 : QualityOf(entry.substr(semicolon + 1));
    std::optional<Language> language;
    if (NamesChinese(tag)) language = Language::Chinese;
    else if (tag.size() >= 2 && (tag.substr(0, 2) == "en" || tag.substr(0, 2) == "EN") &&
             (tag.size() == 2 || tag[2] == '-' || tag[2] == '_'))
      language = Language::English;
    if (language && quality > 0 && (!best || quality > best->first)) best = {{quality, *language}};
  }
  return best ? best->second : Language::Chinese;
}

}  // namespace messages
