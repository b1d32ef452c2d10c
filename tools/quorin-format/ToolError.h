#pragma once
// The two ways the tool fails, each with its exit status: bad input (a file, an option, a
// parameter string or a document the tool cannot use) and a formatting run that failed. Each is
// raised with a message of the catalogue (said in the reader's language where it is shown; its
// what() is the English words, for logs and the batch report) or, where the words come from a
// library or the system, with those words as they are.

#include <stdexcept>
#include <string>
#include <utility>

#include "tools/messages/Catalogue.h"

namespace tools {

inline constexpr int kExitBadInput = 2;
inline constexpr int kExitRunFailed = 1;

// A failure of the tool, raised with a catalogue message or with words as they are. `Kind` only
// tells the two ways apart, so that each is caught by its own type.
template <class Kind>
class Failure : public std::runtime_error, public messages::SaidError {
 public:
  explicit Failure(const std::string& words) : std::runtime_error(words) {}
  explicit Failure(const char* words) : std::runtime_error(words) {}
  explicit Failure(messages::Said said)
      : std::runtime_error(messages::Text(said, messages::Language::English)), said_(std::move(said)) {}
  // Empty for a failure given as words: TextOf then says what().
  const messages::Said& GetSaid() const override { return said_; }

 private:
  messages::Said said_;
};

using BadInput = Failure<struct BadInputKind>;
using RunFailed = Failure<struct RunFailedKind>;

}  // namespace tools
