#include "tools/messages/Catalogue.h"

#include <unordered_map>

#include "tools/messages/Areas.h"

namespace messages {
namespace {

std::vector<Message> Gathered() {
  std::vector<Message> all;
  for (const auto area : {ToolMessages(), KindNames(), ClassifierMessages(), RunNoteMessages(), RecognitionMessages(),
                          BatchAccountMessages(), CloseDecisionMessages(), InputMessages(), RunMessages(), NoteMessages(),
                          BatchMessages(), ServiceMessages(), PageMessages(), ProfileMessages(), HelpMessages()})
    all.insert(all.end(), area.begin(), area.end());
  return all;
}

const std::vector<Message>& Messages() {
  static const std::vector<Message> all = Gathered();
  return all;
}

const Message* Find(std::string_view id) {
  static const auto byId = [] {
    std::unordered_map<std::string_view, const Message*> map;
    for (const Message& message : Messages()) map.emplace(message.id, &message);
    return map;
  }();
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second;
}

// `words` with {1}, {2}, … replaced by the values; a place without a value stays as written.
std::string Filled(std::string_view words, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto close = words.find('}', i);
    if (words[i] == '{' && close != std::string_view::npos && close > i + 1 && close - i <= 3) {
      const std::string_view digits = words.substr(i + 1, close - i - 1);
      std::size_t place = 0;
      bool number = true;
      for (char c : digits) number = number && c >= '0' && c <= '9', place = place * 10 + (c - '0');
      if (number && place >= 1 && place <= values.size()) {
        text += values[place - 1];
        i = close;
        continue;
      }
    }
    text += words[i];
  }
  return text;
}

}  // namespace

std::span<const Message> AllMessages() { return Messages(); }

std::string Text(const Said& said, Language language) {
  const Message* message = Find(said.id);
  if (message == nullptr) {
    std::string text = said.id;
    for (const auto& value : said.values) text += " " + value;
    return text;
  }
  return Filled(language == Language::Chinese ? message->chinese : message->english, said.values);
}

std::string TextOf(const std::exception& error, Language language) {
  if (const auto* said = dynamic_cast<const SaidError*>(&error); said && !said->GetSaid().id.empty())
    return Text(said->GetSaid(), language);
  return error.what();
}

}  // namespace messages
