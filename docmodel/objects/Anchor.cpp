#include <algorithm>

#include "docmodel/objects/Objects.h"

namespace docmodel {

// The span clamps the positions to the story.
Anchor::Anchor(std::shared_ptr<DocumentStore> store, StoryId story, int start, int end)
    : store_(std::move(store)), story_(story), span_(store_->StoryOf(story_), start, end) {}

Anchor::Anchor(std::shared_ptr<DocumentStore> store, StoryId story, const Span& span)
    : store_(std::move(store)), story_(story), span_(span, false) {}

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
