#include <algorithm>

#include "docmodel/Objects.h"

namespace docmodel {

Anchor::Anchor(std::shared_ptr<DocumentStore> store, StoryId story, int start, int end)
    : store_(std::move(store)), story_(story) {
  Story& text = store_->StoryOf(story_);
  start = std::clamp(start, 0, text.Length());
  end = std::clamp(end, start, text.Length());
  span_ = std::make_unique<Span>(text, start, end);
}

void Anchor::Set(int start, int end) {
  span_->Set(start, end);
}


std::optional<Anchor> AnchorOf(automation::Dispatch* object) {
  if (auto* source = dynamic_cast<AnchorSource*>(object)) return source->CurrentAnchor();
  return std::nullopt;
}

std::optional<FontValues> FontValuesOf(automation::Dispatch* object) {
  if (auto* source = dynamic_cast<FontSource*>(object)) return source->CurrentFont();
  return std::nullopt;
}

std::optional<ParagraphFormatValues> FormatValuesOf(automation::Dispatch* object) {
  if (auto* source = dynamic_cast<FormatSource*>(object)) return source->CurrentFormat();
  return std::nullopt;
}

}  // namespace docmodel
