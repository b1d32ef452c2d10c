#include "docmodel/objects/PageCounting.h"

#include "docmodel/layout/Pagination.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/store/LayoutInputOf.h"

namespace docmodel {

PageCounting::PageCounting(const DocumentView& view) {
  const DocumentStore& store = *view.store_;
  if (store.LaidOut()) {
    pages_ = static_cast<int>(store.Layout().pages.size());
    return;
  }
  counted_ = std::async(std::launch::async, [input = LayoutInputOf(store)] {
    return CountPages(input);
  });
}

PageCounting::~PageCounting() {
  if (counted_.valid()) counted_.wait();
}

int PageCounting::Pages() {
  if (!pages_) pages_ = counted_.get();
  return *pages_;
}

}  // namespace docmodel
