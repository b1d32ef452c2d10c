#pragma once
// A control and a docmodel word processor with one open document, and a compact way to write the
// segment list of that document.

#include <optional>
#include <string>
#include <vector>

#include "ControlHost.h"
#include "docmodel/objects/WordProcessor.h"
#include "hosting/DocModelObjectFactory.h"

namespace control::test {

// One paragraph of the fixture document and its segment record.
struct Segment {
  std::u16string text;
  std::u16string mark;
  std::u16string kind = u"Plain";  // a kind the default style list does not style
  std::optional<std::u16string> target;  // the text itself unless given
  std::u16string variant = u"0";
};

// A paragraph that keeps its text.
inline Segment Para(std::u16string text, std::u16string mark = u"", std::u16string kind = u"Plain",
                    std::u16string variant = u"0") {
  Segment segment;
  segment.text = std::move(text);
  segment.mark = std::move(mark);
  segment.kind = std::move(kind);
  segment.variant = std::move(variant);
  return segment;
}

// seginfo for `segments`, field 0 counting from 0.
std::u16string SegInfo(const std::vector<Segment>& segments);
std::vector<std::u16string> Texts(const std::vector<Segment>& segments);

struct DocumentHost {
  DocumentHost(docmodel::HostProfile profile, const std::vector<Segment>& segments);

  docmodel::DocumentView View() const { return processor.View(document); }
  std::string Dump() const { return processor.Dump(document); }

  // The formatting methods through the dispatch entry, with the built-in style and page lists.
  automation::Variant SetWordStyle(std::u16string otherinfo = u"") const;
  automation::Variant ExecWordStyle() const;
  automation::Variant SetWordStyleParams(std::u16string otherinfo = u"") const;

  // Gives every paragraph direct bold formatting.
  void BoldEverything();
  // Bold of each paragraph's first character, paragraph 1 first.
  std::vector<int> BoldPerParagraph() const;

  std::vector<Segment> segments;
  docmodel::WordProcessor processor;
  automation::AutomationObject document;
  hosting::DocModelObjectFactory factory{processor};
  ControlHost host{&factory};
};

// The 1-based number, counted from the journal's start, of the first call of object.member.
std::size_t CallNumberOf(const docmodel::CallJournal& journal, std::u16string_view object, std::u16string_view member);

}  // namespace control::test
