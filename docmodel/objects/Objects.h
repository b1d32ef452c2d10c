#pragma once
// Factories of docmodel's automation objects (each object type lives in its own source file).
// Every object is a handle over the document store; none copies document state.

#include <memory>
#include <optional>
#include <string>

#include "automation/DispatchRef.h"
#include "automation/Variant.h"
#include "docmodel/objects/Host.h"
#include "docmodel/store/DocumentStore.h"

namespace docmodel {

// A position pair in one story of one document that moves with edits.
class Anchor {
 public:
  Anchor(std::shared_ptr<DocumentStore> store, StoryId story, int start, int end);
  // At the place of `span`, a span of this store's story `story`.
  Anchor(std::shared_ptr<DocumentStore> store, StoryId story, const Span& span);
  Anchor(std::shared_ptr<DocumentStore> store, StoryId story, Span&& span) : store_(std::move(store)), story_(story), span_(std::move(span)) {}
  Anchor(const Anchor& other) : Anchor(other.store_, other.story_, other.span_) {}
  Anchor(Anchor&&) noexcept = default;
  Anchor& operator=(const Anchor&) = delete;

  DocumentStore& Store() const { return *store_; }
  const std::shared_ptr<DocumentStore>& StoreRef() const { return store_; }
  StoryId StoryKey() const { return story_; }
  Story& Text() const { return store_->StoryOf(story_); }
  int Start() const { return span_.Start(); }
  int End() const { return span_.End(); }
  // The first and last paragraph it touches (0-based; a collapsed anchor touches the one it is in).
  std::pair<int, int> Paragraphs() const { return Text().ParagraphsOf(span_); }
  const Span& Place() const { return span_; }
  void Set(int start, int end) { span_.Set(start, end); }  // clamped to the story

 private:
  std::shared_ptr<DocumentStore> store_;
  StoryId story_;
  Span span_;
};

// What a Font or ParagraphFormat object formats: a style (by name) or a range.
struct FormatTarget {
  std::shared_ptr<DocumentStore> store;
  std::u16string style;          // non-empty: the style's own values
  std::optional<Anchor> range;   // else: the range's characters / paragraphs
};

// Interfaces through which objects recognise each other's arguments.
struct AnchorSource {
  virtual ~AnchorSource() = default;
  virtual Anchor CurrentAnchor() const = 0;
};
struct FontSource {
  virtual ~FontSource() = default;
  virtual FontValues CurrentFont() const = 0;
};
struct FormatSource {
  virtual ~FormatSource() = default;
  virtual ParagraphFormatValues CurrentFormat() const = 0;
};
struct StyleSource {
  virtual ~StyleSource() = default;
  virtual std::u16string StyleName() const = 0;
};

using automation::DispatchRef;
using HostRef = std::shared_ptr<Host>;
using StoreRef = std::shared_ptr<DocumentStore>;

DispatchRef MakeApplication(HostRef host, bool withoutVersion = false);
DispatchRef MakeDocuments(HostRef host);
DispatchRef MakeDocument(HostRef host, StoreRef store);
DispatchRef MakeRange(HostRef host, Anchor anchor);
DispatchRef MakeParagraphs(HostRef host, StoreRef store, StoryId story, std::optional<Anchor> within);
DispatchRef MakeParagraph(HostRef host, Anchor anchor);
DispatchRef MakeFont(HostRef host, FormatTarget target);
DispatchRef MakeParagraphFormat(HostRef host, FormatTarget target);
DispatchRef MakeListFormat(HostRef host, const Anchor& anchor);
DispatchRef MakeBorders(HostRef host, FormatTarget target);
DispatchRef MakeBookmarks(HostRef host, StoreRef store);
DispatchRef MakeBookmark(HostRef host, StoreRef store, std::u16string name);
DispatchRef MakeStyles(HostRef host, StoreRef store);
DispatchRef MakeStyle(HostRef host, StoreRef store, std::u16string name);
DispatchRef MakeSelection(HostRef host, StoreRef store);
DispatchRef MakePageSetup(HostRef host, StoreRef store);
DispatchRef MakeSections(HostRef host, StoreRef store);
DispatchRef MakeSection(HostRef host, StoreRef store);
DispatchRef MakeHeadersFooters(HostRef host, StoreRef store, StoryId::Kind kind);
DispatchRef MakeHeaderFooter(HostRef host, StoreRef store, StoryId story);
DispatchRef MakePageNumbers(HostRef host, StoreRef store, StoryId story);
DispatchRef MakeWindow(HostRef host, StoreRef store);
DispatchRef MakeView(HostRef host, StoreRef store);
DispatchRef MakePane(HostRef host, StoreRef store);
DispatchRef MakePages(HostRef host, StoreRef store);
// Characters (unit 1), Words (2) or Sentences (3) of the main story, as Range.Delete counts them.
DispatchRef MakeTextUnits(HostRef host, StoreRef store, int unit);
// The main story's tables (TablesObject.cpp).
DispatchRef MakeTables(HostRef host, StoreRef store);

// The name of the style a variant names: a style name, a Style object or a built-in style number.
// Raises 5941 when the document has no such style.
std::u16string StyleNameOf(DocumentStore& store, const automation::Variant& value);
// The style of the paragraph at the anchor's start; giving every paragraph the anchor touches the
// style a variant names (its direct formatting removed).
std::u16string ParagraphStyleAt(const Anchor& anchor);
// Range.Style and Paragraph.Style as Word answers them: the Style object of that paragraph (its
// default member is NameLocal, so a script that prints it shows the name).
automation::Variant ParagraphStyleObjectAt(HostRef host, const Anchor& anchor);
void ApplyStyleTo(const Anchor& anchor, const automation::Variant& style);
// Writes every field of `values` to the target (a style's values or a range's direct formatting).
void ApplyFont(const FormatTarget& target, const FontValues& values);
void ApplyFormat(const FormatTarget& target, const ParagraphFormatValues& values);

// The store behind a Document object, null for any other object.
StoreRef StoreOfDocument(automation::Dispatch* object);
// The range of a Range, Paragraph or Selection object, if it is one of ours.
std::optional<Anchor> AnchorOf(automation::Dispatch* object);
// The values a Font / ParagraphFormat object shows (effective values of its first character or
// paragraph), if it is one of ours.
std::optional<FontValues> FontValuesOf(automation::Dispatch* object);
std::optional<ParagraphFormatValues> FormatValuesOf(automation::Dispatch* object);

}  // namespace docmodel
