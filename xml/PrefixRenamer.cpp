#include "xml/PrefixRenamer.h"

#include <cstring>

#include "unicode/Quoted.h"
#include "xml/XmlError.h"

namespace xml {
namespace {

// "xmlns" for the default namespace, the prefix after "xmlns:", or null for an attribute that
// declares no namespace.
const char* DeclaredPrefix(const char* attribute) {
  if (std::strncmp(attribute, "xmlns", 5) != 0) return nullptr;
  return attribute[5] == '\0' ? attribute + 5 : attribute[5] == ':' ? attribute + 6 : nullptr;
}

// A name as a message shows it: "<ns0:p>", or "the attribute ns0:val of <w:jc>".
std::string Shown(pugi::xml_node element, pugi::xml_attribute attribute) {
  const std::string tag = "<" + unicode::Shortened(element.name()) + ">";
  return attribute ? "the attribute " + unicode::Shortened(attribute.name()) + " of " + tag : tag;
}

std::string Prefix(std::string_view prefix) { return unicode::Shortened(prefix) + ":"; }

}  // namespace

PrefixRenamer::PrefixRenamer(std::span<const Namespace> conventions)
    : conventions_(conventions), atRoot_(conventions.size(), AtRoot::Unbound), rootDeclares_(conventions.size(), false) {
  bindings_["xml"].push_back({kXmlNamespace, ConventionOf(kXmlNamespace)});
}

void PrefixRenamer::Enter(pugi::xml_node element) {
  renamedAt_ = -1;
  marks_.push_back(declared_.size());
  const pugi::xml_attribute first = element.first_attribute();
  for (pugi::xml_attribute a = first; a; a = a.next_attribute())
    if (const char* prefix = DeclaredPrefix(a.name())) {
      Bind(prefix, a.value());
      if (*prefix) NoteDeclaration(prefix, a.value(), marks_.size() == 1);
    }
  if (marks_.size() == 1) NoteRootBindings();
  if (Conventional(element, {}, element.name())) {
    renamedAt_ = StartOfEntered(element);
    element.set_name(renamed_.c_str());
  }
  for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
    const char* name = a.name();
    // An unprefixed attribute is in no namespace.
    if (std::strchr(name, ':') && !DeclaredPrefix(name) && Conventional(element, a, name)) a.set_name(renamed_.c_str());
  }
}

void PrefixRenamer::Leave() {
  if (marks_.back() != declared_.size()) lastValid_ = false;
  for (std::size_t i = marks_.back(); i < declared_.size(); ++i) bindings_[declared_[i]].pop_back();
  declared_.resize(marks_.back());
  marks_.pop_back();
}

void PrefixRenamer::NoteDeclaration(const char* prefix, const char* uri, bool atRoot) {
  if (atRoot) {
    rootPrefixes_[prefix] = uri;
    return;
  }
  if (rootPrefixes_.count(prefix)) return;
  const auto [at, added] = innerPrefixes_.emplace(prefix, uri);
  if (!added && at->second != uri) at->second.clear();
}

void PrefixRenamer::DeclareAtRoot(pugi::xml_node root) const {
  for (std::size_t i = 0; i < conventions_.size(); ++i)
    if (rootDeclares_[i])
      root.append_attribute(("xmlns:" + std::string(conventions_[i].prefix)).c_str())
          .set_value(conventions_[i].uri.data(), conventions_[i].uri.size());
  for (const auto& [prefix, uri] : innerPrefixes_) {
    const std::string name = "xmlns:" + prefix;
    if (!uri.empty() && !root.attribute(name.c_str())) root.append_attribute(name.c_str()).set_value(uri.c_str());
  }
}

int PrefixRenamer::ConventionOf(std::string_view uri) const {
  for (std::size_t i = 0; i < conventions_.size(); ++i)
    if (conventions_[i].uri == uri) return static_cast<int>(i);
  return kNoConvention;
}

int PrefixRenamer::ConventionNamed(std::string_view prefix) const {
  for (std::size_t i = 0; i < conventions_.size(); ++i)
    if (conventions_[i].prefix == prefix) return static_cast<int>(i);
  return kNoConvention;
}

void PrefixRenamer::Bind(std::string_view prefix, std::string_view uri) {
  lastValid_ = false;
  bindings_[prefix].push_back({uri, ConventionOf(uri)});
  declared_.push_back(prefix);
}

const PrefixRenamer::Binding* PrefixRenamer::Lookup(std::string_view prefix) const {
  const auto found = bindings_.find(prefix);
  if (found == bindings_.end() || found->second.empty() || found->second.back().uri.empty()) return nullptr;
  return &found->second.back();
}

std::pair<const PrefixRenamer::Binding*, int> PrefixRenamer::Resolve(std::string_view prefix) const {
  if (lastValid_ && prefix == lastPrefix_) return lastResolved_;
  lastPrefix_ = prefix;
  lastResolved_ = {Lookup(prefix), ConventionNamed(prefix)};
  lastValid_ = true;
  return lastResolved_;
}

void PrefixRenamer::NoteRootBindings() {
  for (std::size_t i = 0; i < conventions_.size(); ++i) {
    const Binding* binding = Lookup(conventions_[i].prefix);
    atRoot_[i] = !binding ? AtRoot::Unbound : binding->convention == static_cast<int>(i) ? AtRoot::ItsNamespace : AtRoot::Other;
  }
}

std::ptrdiff_t PrefixRenamer::StartOfEntered(pugi::xml_node element) const {
  return renamedAt_ >= 0 ? renamedAt_ : element.offset_debug() - 1;  // the name pugixml points at follows the "<"
}

void PrefixRenamer::Fail(pugi::xml_node element, const std::string& what) const {
  throw XmlError(what + " (at byte " + std::to_string(StartOfEntered(element)) + ")");
}

bool PrefixRenamer::Conventional(pugi::xml_node element, pugi::xml_attribute attribute, std::string_view name) {
  const std::string_view prefix = PrefixOf(name);
  const auto [binding, own] = Resolve(prefix);
  if (!prefix.empty() && !binding) Fail(element, "the prefix " + Prefix(prefix) + " of " + Shown(element, attribute) + " is not declared");
  const int convention = binding ? binding->convention : kNoConvention;
  if (own != kNoConvention && own != convention)
    Fail(element, "the prefix " + Prefix(prefix) + " of " + Shown(element, attribute) + " is bound to " + unicode::Quoted(binding->uri) + ", while " +
         Prefix(prefix) + " is read as " + std::string(conventions_[static_cast<std::size_t>(own)].uri));
  if (convention == kNoConvention) return false;
  const auto index = static_cast<std::size_t>(convention);
  const std::string_view target = conventions_[index].prefix;
  if (prefix == target) return false;
  const Binding* there = Lookup(target);
  if (atRoot_[index] == AtRoot::Other || (there && there->convention != convention))
    Fail(element, "cannot read " + Shown(element, attribute) + " under the prefix " + Prefix(target) + ", which " +
         (atRoot_[index] == AtRoot::Other ? "the root binds" : "is bound there") + " to another namespace");
  if (atRoot_[index] == AtRoot::Unbound) rootDeclares_[index] = true;
  renamed_.assign(target);
  renamed_ += ':';
  renamed_ += LocalName(name);
  return true;
}

}  // namespace xml
