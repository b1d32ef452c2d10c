#include "tools/quorin-format/ClerkNote.h"

#include <array>
#include <string_view>

namespace tools {
namespace {

// The reader's note shapes: how a note begins, and the catalogue's words for it. A note's value
// is what it quotes ("…") or names in angle brackets (<w:…>).
struct NoteShape {
  std::string_view begins;
  std::string_view id;
};

constexpr std::array kShapes = {
    NoteShape{"paragraph formatting <", "note.paragraph-setting"},
    NoteShape{"character formatting <", "note.character-setting"},
    NoteShape{"list numbers in the format ", "note.list-numbers"},
    NoteShape{"theme fonts ", "note.theme-fonts"},
    NoteShape{"underline style ", "note.underline"},
    NoteShape{"superscript", "note.superscript"},
    NoteShape{"tags on text", "note.tags"},
    NoteShape{"content controls", "note.content-controls"},
    NoteShape{"paragraphs of the missing style ", "note.missing-style"},
    NoteShape{"hidden bookmarks such as ", "note.hidden-bookmarks"},
    NoteShape{"bookmarks in headers and footers", "note.header-bookmarks"},
};

std::string Between(const std::string& text, char open, char close) {
  const auto start = text.find(open);
  const auto end = start == std::string::npos ? start : text.find(close, start + 1);
  return end == std::string::npos ? std::string() : text.substr(start + 1, end - start - 1);
}

// An XML element's name as a clerk reads it: the catalogue's name for a common setting, else the
// element's own name without its namespace prefix.
std::string SettingName(const std::string& element, messages::Language language) {
  const std::string local = element.substr(element.find(':') + 1);
  const messages::Said named = messages::Say("setting." + local);
  const std::string words = messages::Text(named, language);
  return words == named.id ? local : words;
}

}  // namespace

messages::Said ClerkNoteOf(const std::string& technical, messages::Language language) {
  for (const NoteShape& shape : kShapes) {
    if (!technical.starts_with(shape.begins)) continue;
    if (shape.begins.ends_with('<')) return messages::Say(std::string(shape.id), SettingName(Between(technical, '<', '>'), language));
    return messages::Say(std::string(shape.id), Between(technical, '"', '"'));
  }
  return messages::Say("note.unkept", technical);
}

}  // namespace tools
