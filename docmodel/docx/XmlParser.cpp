// Parsing XML in place: names and values are terminated where they stand, and entities decode
// into the bytes they replace (a decoded form is never longer). One pass, no recursion, so a
// deeply nested part costs nodes, not stack.

#include <algorithm>
#include <array>
#include <cstring>

#include "docmodel/docx/XmlTreeNodes.h"

namespace docmodel::docx::xmltree {
namespace {

struct Failure {
  const char* at;
  const char* description;
};

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool IsNameStart(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}
constexpr bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Bytes that end a plain stretch of text or of an attribute's value.
constexpr std::array<bool, 256> SpecialIn(bool attribute) {
  std::array<bool, 256> special{};
  special['<'] = !attribute;
  special['&'] = special['\r'] = special['\0'] = true;
  special['\n'] = special['\t'] = special['"'] = special['\''] = attribute;
  return special;
}
constexpr std::array<bool, 256> kSpecialInText = SpecialIn(false);
constexpr std::array<bool, 256> kSpecialInValue = SpecialIn(true);

bool AllowedCodePoint(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

char* PutUtf8(char* out, unsigned long c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The character reference or predefined entity at `s` ('&') written at `out`; false (nothing
// written) for anything else, which then stays as written.
bool Decode(const char*& s, char*& out, const char* end) {
  const auto window = static_cast<std::size_t>(std::min<std::ptrdiff_t>(12, end - s));
  const char* semicolon = static_cast<const char*>(std::memchr(s, ';', window));
  if (!semicolon) return false;
  const std::string_view name(s + 1, static_cast<std::size_t>(semicolon - s - 1));
  char plain = 0;
  if (name == "lt") plain = '<';
  else if (name == "gt") plain = '>';
  else if (name == "amp") plain = '&';
  else if (name == "quot") plain = '"';
  else if (name == "apos") plain = '\'';
  if (plain) {
    *out++ = plain;
  } else {
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    unsigned long code = 0;
    for (char d : digits) {
      int value = d >= '0' && d <= '9' ? d - '0' : -1;
      if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
      if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
      if (value < 0) return false;
      code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
      if (code > 0x10FFFF) return false;
    }
    if (!AllowedCodePoint(code)) return false;
    out = PutUtf8(out, code);
  }
  s = semicolon + 1;
  return true;
}

class Parser {
 public:
  Parser(char* buffer, std::size_t size, Node* document)
      : begin_(buffer), end_(buffer + size), document_(document), cursor_(document), arena_(*document->arena) {}

  void Run() {
    if (const void* zero = std::memchr(begin_, '\0', static_cast<std::size_t>(end_ - begin_)))
      throw Failure{static_cast<const char*>(zero), "a NUL byte"};
    char* s = begin_;
    while (s < end_) {
      if (*s == '<') s = Tag(s + 1);
      else if (char* tag = Text(s)) s = Tag(tag);
      else break;
    }
    if (cursor_ != document_) throw Failure{end_, "an element is not closed at the end of the part"};
    for (Node* child = document_->first; child; child = child->next)
      if (child->type == node_element) return;
    throw Failure{end_, "no root element"};
  }

 private:
  // Text up to the next tag; gives the position after its "<", or null at the end of the part.
  char* Text(char* s) {
    char* start = s;
    char* out = s;
    bool blank = true;  // white space only, as written
    while (true) {
      const char* run = s;
      while (!kSpecialInText[static_cast<unsigned char>(*s)]) {
        if (end_ - s >= 8 && NoneBelow0x40(s)) {  // no markup and no white space
          blank = false;
          s += 8;
          continue;
        }
        blank = blank && IsSpace(*s);
        ++s;
      }
      if (out != run) std::memmove(out, run, static_cast<std::size_t>(s - run));
      out += s - run;
      if (*s == '&') {
        blank = false;
        const char* at = s;
        if (Decode(at, out, end_)) s = const_cast<char*>(at);
        else *out++ = *s++;
      } else if (*s == '\r') {
        *out++ = '\n';
        if (*++s == '\n') ++s;
      } else {
        break;  // '<' or the end
      }
    }
    const bool atTag = s < end_;
    const bool keep = cursor_ != document_ && (!blank || (atTag && s[1] == '/' && !cursor_->first));
    if (keep) {
      *out = '\0';
      Node* text = MakeNode(arena_, node_pcdata);
      text->text = start;
      Link(cursor_, text, nullptr);
    }
    return atTag ? s + 1 : nullptr;
  }

  // Markup after a "<"; gives the position after it.
  char* Tag(char* s) {
    if (*s == '/') return EndTag(s + 1);
    if (*s == '?') return Past(s, "?>", "a processing instruction is not closed");
    if (*s == '!') {
      if (std::strncmp(s, "!--", 3) == 0) return Past(s + 3, "-->", "a comment is not closed");
      if (std::strncmp(s, "![CDATA[", 8) == 0) return CData(s + 8);
      if (std::strncmp(s, "!DOCTYPE", 8) == 0)
        throw Failure{s - 1, "a document type declaration (<!DOCTYPE>); Word files have none, and its entities are not expanded"};
      throw Failure{s - 1, "unknown markup after \"<!\""};
    }
    if (!IsNameStart(*s)) throw Failure{s, "a tag without a valid name"};
    return StartTag(s);
  }

  char* Past(char* s, const char* end, const char* description) {
    const char* found = std::strstr(s, end);
    if (!found) throw Failure{s, description};
    return const_cast<char*>(found) + std::strlen(end);
  }

  char* CData(char* s) {
    char* start = s;
    char* out = s;
    while (true) {
      if (*s == '\0') throw Failure{start, "a CDATA section is not closed"};
      if (s[0] == ']' && s[1] == ']' && s[2] == '>') break;
      if (*s == '\r') {
        *out++ = '\n';
        if (*++s == '\n') ++s;
      } else {
        *out++ = *s++;
      }
    }
    *out = '\0';
    if (cursor_ != document_) {
      Node* cdata = MakeNode(arena_, node_cdata);
      cdata->text = start;
      Link(cursor_, cdata, nullptr);
    }
    return s + 3;
  }

  char* StartTag(char* s) {
    Node* element = MakeNode(arena_, node_element);
    element->text = s;
    while (IsNameChar(*s)) ++s;
    char c = *s;
    *s = '\0';
    Link(cursor_, element, nullptr);
    while (true) {
      while (IsSpace(c)) c = *++s;
      if (IsNameStart(c)) {
        s = AttributeOf(element, s);
        c = *s;
      } else if (c == '/') {
        if (s[1] != '>') throw Failure{s, "\"/\" not followed by \">\" in a tag"};
        return s + 2;
      } else if (c == '>') {
        cursor_ = element;
        return s + 1;
      } else {
        throw Failure{s, c == '\0' ? "a tag is not closed" : "a malformed tag"};
      }
    }
  }

  // The attribute at `s`; gives the position after its value's closing quote.
  char* AttributeOf(Node* element, char* s) {
    Attribute* attribute = arena_.Make<Attribute>();
    attribute->name = s;
    while (IsNameChar(*s)) ++s;
    char* nameEnd = s;
    while (IsSpace(*s)) ++s;
    if (*s != '=') throw Failure{s, "an attribute without a value"};
    ++s;
    while (IsSpace(*s)) ++s;
    const char quote = *s;
    if (quote != '"' && quote != '\'') throw Failure{s, "an attribute value without quotes"};
    *nameEnd = '\0';
    attribute->value = ++s;
    char* out = s;
    while (true) {
      const char* run = s;
      while (!kSpecialInValue[static_cast<unsigned char>(*s)]) ++s;
      if (out != run) std::memmove(out, run, static_cast<std::size_t>(s - run));
      out += s - run;
      const char c = *s;
      if (c == quote) break;
      if (c == '\0') throw Failure{attribute->value, "an attribute value is not closed"};
      if (c == '&') {
        const char* at = s;
        if (Decode(at, out, end_)) s = const_cast<char*>(at);
        else *out++ = *s++;
      } else if (c == '\r') {
        *out++ = ' ';  // line ends and tabs in a value read as spaces
        if (*++s == '\n') ++s;
      } else if (c == '\n' || c == '\t') {
        *out++ = ' ';
        ++s;
      } else {
        *out++ = *s++;  // the other quote
      }
    }
    *out = '\0';
    LinkAttribute(element, attribute);
    return s + 1;
  }

  char* EndTag(char* s) {
    if (cursor_ == document_) throw Failure{s - 2, "a closing tag without an open element"};
    const std::size_t length = std::strlen(cursor_->text);
    if (std::strncmp(s, cursor_->text, length) != 0 || IsNameChar(s[length]))
      throw Failure{s - 2, "a closing tag that does not match the open element"};
    s += length;
    while (IsSpace(*s)) ++s;
    if (*s != '>') throw Failure{s, "a malformed closing tag"};
    cursor_ = cursor_->parent;
    return s + 1;
  }

  char* begin_;
  char* end_;
  Node* document_;
  Node* cursor_;
  Arena& arena_;
};

}  // namespace

XmlParseResult Parse(char* buffer, std::size_t size, Node* document) {
  try {
    Parser(buffer, size, document).Run();
    return {};
  } catch (const Failure& failure) {
    return {false, static_cast<std::size_t>(failure.at - buffer), failure.description};
  }
}

}  // namespace docmodel::docx::xmltree
