#pragma once
// The one catalogue of what the tool, the batch, the service and the clerk's page say: each
// message once, by a stable id (the service's machine-readable error code), in Chinese and in
// English, with numbered places {1}, {2}, … for the values a saying fills in. A message is
// composed where it is raised and put into words where it is shown, in the reader's language.

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/messages/Language.h"

namespace messages {

struct Message {
  std::string_view id;  // "input.not-found": area, then what
  std::string_view chinese;
  std::string_view english;
};

// A message to say: its id and the values of its places, in order.
struct Said {
  std::string id;
  std::vector<std::string> values;
};

template <class... Values>
Said Say(std::string id, Values&&... values) {
  return Said{std::move(id), {std::string(std::forward<Values>(values))...}};
}

// Every message, of every area; an id given twice, or a place one language lacks, is a fault the
// catalogue's test finds.
std::span<const Message> AllMessages();

// The message's words in `language` with its places filled. An id the catalogue lacks is said as
// the id and its values, so a missing entry shows instead of hiding what went wrong.
std::string Text(const Said& said, Language language);
inline std::string Text(const Said& said) { return Text(said, ProcessLanguage()); }

// An error whose message is in the catalogue (an empty id: an error given as words).
class SaidError {
 public:
  virtual ~SaidError() = default;
  virtual const Said& GetSaid() const = 0;
};

// An error's message in `language`: the catalogue's words where the error is a SaidError, its
// what() otherwise (a library's or the system's words).
std::string TextOf(const std::exception& error, Language language);
inline std::string TextOf(const std::exception& error) { return TextOf(error, ProcessLanguage()); }

}  // namespace messages
