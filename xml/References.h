#pragma once
// Entity and character references in text and attribute values, decoded after pugixml's parse so
// that one it does not know (pugixml keeps those as written) can be told from one it decoded.

#include <optional>
#include <string>
#include <string_view>

namespace xml {

// A reference that is none of those XML defines, as written (for an "&" that starts none, the
// bytes from it on).
struct ReferenceFault {
  enum Kind { UndefinedEntity, ForbiddenCharacter, MalformedCharacter, NoReference } kind;
  std::string_view reference;
};

// The fault as a message names it ("the undefined entity &nbsp;").
std::string Described(const ReferenceFault& fault);

// `raw` with its references (&lt; &gt; &amp; &quot; &apos;, &#N; and &#xH; of a character XML
// allows) decoded into `out`; the first reference that is none of those, if any (`out` then holds
// what came before it).
std::optional<ReferenceFault> DecodeReferences(std::string_view raw, std::string& out);

}  // namespace xml
