#include "tools/quorin-format/CommandLine.h"

#include <algorithm>
#include <iterator>

#include "tools/quorin-format/ToolError.h"
#include "unicode/NearestName.h"

namespace tools {
namespace {

// How the command line spelled the option that CLI11's `message` names first ("--output: 1
// required TEXT missing" for "-o"): the last word that names it, without a value after "=".
std::string SpellingOf(const std::vector<std::string>& arguments, const CLI::App& app, const std::string& message) {
  const std::string named = message.substr(0, message.find(':'));
  const CLI::Option* option = app.get_option_no_throw(named);
  for (auto word = arguments.rbegin(); option && word != arguments.rend(); ++word) {
    const std::string name = word->substr(0, word->find('='));
    if (name.starts_with("-") && option->check_name(name)) return name;
  }
  return named;
}

// Every spelling of the command's options, for "did you mean".
std::vector<std::string> OptionSpellings(const CLI::App& app) {
  std::vector<std::string> spellings;
  for (const CLI::Option* option : app.get_options()) {
    for (const auto& name : option->get_lnames()) spellings.push_back("--" + name);
    for (const auto& name : option->get_snames()) spellings.push_back("-" + name);
  }
  return spellings;
}

BadInput UnknownOption(const CLI::App& app, const std::string& word, const std::string& help) {
  const std::string name = word.substr(0, word.find('='));
  if (const auto meant = unicode::NearestName(name, OptionSpellings(app)))
    return BadInput(messages::Say("option.unknown-did-you-mean", name, *meant, help));
  return BadInput(messages::Say("option.unknown", name, help));
}

}  // namespace

std::vector<std::string> ParseCommandLine(CLI::App& app, const std::vector<std::string>& arguments, const std::string& help) {
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  std::vector<std::string> reversed(std::make_reverse_iterator(end), arguments.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch& error) {
    throw BadInput(messages::Say("option.needs-value", SpellingOf(arguments, app, error.what()), help));
  } catch (const CLI::ExtrasError& error) {
    for (const auto& word : app.remaining())
      if (word.size() >= 2 && word[0] == '-') throw UnknownOption(app, word, help);
    throw BadInput(messages::Say("option.not-read", error.what(), help));
  } catch (const CLI::ParseError& error) {
    throw BadInput(messages::Say("option.not-read", error.what(), help));
  }
  for (const auto& word : app.remaining())
    if (word.size() >= 2 && word[0] == '-') throw UnknownOption(app, word, help);
  return end == arguments.end() ? std::vector<std::string>() : std::vector<std::string>(end + 1, arguments.end());
}

}  // namespace tools
