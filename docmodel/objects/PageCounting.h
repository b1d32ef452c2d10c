#pragma once
// A document's page count worked out on a thread of its own while the caller goes on reading the
// document (writing it to a file). The layout's input is taken on the caller's thread when the
// counting starts; the other thread lays out only that input, whose texts point into the stories,
// so the two threads share nothing that changes: the story caches that reading fills (paragraph
// starts, bookmark order) and the document's own cached layout stay on the caller's thread. The
// document must not be edited until the count is read or the counting is destroyed.

#include <future>
#include <optional>

#include "docmodel/objects/WordProcessor.h"

namespace docmodel {

struct PageLayout;

class PageCounting {
 public:
  // A layout the document already holds is counted here; otherwise the counting starts.
  explicit PageCounting(const DocumentView& view);
  PageCounting(const PageCounting&) = delete;
  PageCounting& operator=(const PageCounting&) = delete;
  ~PageCounting();  // waits for the thread

  // Waits for the layout; rethrows what failed there.
  int Pages();

 private:
  std::optional<int> pages_;
  std::future<int> counted_;  // std::async's: its destruction joins the thread
};

}  // namespace docmodel
