#include "xml/Namespaces.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "unicode/Quoted.h"
#include "xml/ElementWalk.h"
#include "xml/RepeatedAttribute.h"
#include "xml/XmlError.h"

namespace xml {
namespace {

constexpr int kNoConvention = -1;

std::string_view PrefixOf(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

bool Declares(std::string_view attribute) { return attribute == "xmlns" || attribute.starts_with("xmlns:"); }

// A name as a message shows it: "<ns0:p>", or "the attribute ns0:val of <w:jc>".
std::string Shown(pugi::xml_node element, pugi::xml_attribute attribute) {
  const std::string tag = "<" + unicode::Shortened(element.name()) + ">";
  return attribute ? "the attribute " + unicode::Shortened(attribute.name()) + " of " + tag : tag;
}

std::string Prefix(std::string_view prefix) { return unicode::Shortened(prefix) + ":"; }

// The walk's scope of declarations and what it renames.
class PrefixRenamer {
 public:
  explicit PrefixRenamer(std::span<const Namespace> conventions)
      : conventions_(conventions), atRoot_(conventions.size(), AtRoot::Unbound), rootDeclares_(conventions.size(), false) {
    bindings_["xml"].push_back({kXmlNamespace, ConventionOf(kXmlNamespace)});
  }

  void Enter(pugi::xml_node element) {
    marks_.push_back(declared_.size());
    for (const pugi::xml_attribute a : element.attributes()) {
      const std::string_view name = a.name();
      if (name == "xmlns") Bind("", a.value());
      else if (name.starts_with("xmlns:")) Bind(name.substr(6), a.value());
    }
    if (marks_.size() == 1) NoteRootBindings();
    at_ = element.offset_debug() - 1;  // the name pugixml points at follows the "<"
    if (const auto renamed = Conventional(element, {})) element.set_name(renamed->c_str());
    bool attributeRenamed = false;
    for (pugi::xml_attribute a : element.attributes()) {
      if (Declares(a.name())) continue;
      if (const auto renamed = Conventional(element, a)) {
        a.set_name(renamed->c_str());
        attributeRenamed = true;
      }
    }
    if (const pugi::xml_attribute repeated = attributeRenamed ? RepeatedAttribute(element) : pugi::xml_attribute())
      Fail("the attribute " + unicode::Shortened(repeated.name()) + " given twice on " + Shown(element, {}) + ", under two prefixes");
  }

  void Leave(pugi::xml_node) {
    for (std::size_t i = marks_.back(); i < declared_.size(); ++i) bindings_[declared_[i]].pop_back();
    declared_.resize(marks_.back());
    marks_.pop_back();
  }

  // Declares at `root` the conventional prefixes that renamed names took and the root lacks.
  void DeclareAtRoot(pugi::xml_node root) const {
    for (std::size_t i = 0; i < conventions_.size(); ++i)
      if (rootDeclares_[i])
        root.append_attribute(("xmlns:" + std::string(conventions_[i].prefix)).c_str()).set_value(conventions_[i].uri.data(), conventions_[i].uri.size());
  }

 private:
  struct Binding {
    std::string_view uri;  // "" undeclares
    int convention;        // the convention of `uri`, or kNoConvention
  };
  // What the root binds a convention's prefix to.
  enum class AtRoot { Unbound, ItsNamespace, Other };

  int ConventionOf(std::string_view uri) const {
    for (std::size_t i = 0; i < conventions_.size(); ++i)
      if (conventions_[i].uri == uri) return static_cast<int>(i);
    return kNoConvention;
  }
  int ConventionNamed(std::string_view prefix) const {
    for (std::size_t i = 0; i < conventions_.size(); ++i)
      if (conventions_[i].prefix == prefix) return static_cast<int>(i);
    return kNoConvention;
  }

  void Bind(std::string_view prefix, std::string_view uri) {
    bindings_[prefix].push_back({uri, ConventionOf(uri)});
    declared_.push_back(prefix);
  }

  // The innermost binding of `prefix` ("" the default namespace), or null.
  const Binding* Lookup(std::string_view prefix) const {
    const auto found = bindings_.find(prefix);
    if (found == bindings_.end() || found->second.empty() || found->second.back().uri.empty()) return nullptr;
    return &found->second.back();
  }

  void NoteRootBindings() {
    for (std::size_t i = 0; i < conventions_.size(); ++i) {
      const Binding* binding = Lookup(conventions_[i].prefix);
      atRoot_[i] = !binding ? AtRoot::Unbound : binding->convention == static_cast<int>(i) ? AtRoot::ItsNamespace : AtRoot::Other;
    }
  }

  [[noreturn]] void Fail(const std::string& what) const { throw XmlError(what + " (at byte " + std::to_string(at_) + ")"); }

  // The conventional name of `attribute` (or of `element`, for an empty attribute), or nothing
  // when its name is conventional already or in no namespace of the conventions.
  std::optional<std::string> Conventional(pugi::xml_node element, pugi::xml_attribute attribute) {
    const std::string_view name = attribute ? attribute.name() : element.name();
    const std::string_view prefix = PrefixOf(name);
    if (attribute && prefix.empty()) return std::nullopt;  // an unprefixed attribute is in no namespace
    const Binding* binding = Lookup(prefix);
    if (!prefix.empty() && !binding) Fail("the prefix " + Prefix(prefix) + " of " + Shown(element, attribute) + " is not declared");
    const int convention = binding ? binding->convention : kNoConvention;
    if (const int own = ConventionNamed(prefix); own != kNoConvention && own != convention)
      Fail("the prefix " + Prefix(prefix) + " of " + Shown(element, attribute) + " is bound to " + unicode::Quoted(binding->uri) + ", while " +
           Prefix(prefix) + " is read as " + std::string(conventions_[static_cast<std::size_t>(own)].uri));
    if (convention == kNoConvention || PrefixOf(name) == conventions_[static_cast<std::size_t>(convention)].prefix) return std::nullopt;
    const auto index = static_cast<std::size_t>(convention);
    const std::string_view target = conventions_[index].prefix;
    const Binding* there = Lookup(target);
    if (atRoot_[index] == AtRoot::Other || (there && there->convention != convention))
      Fail("cannot read " + Shown(element, attribute) + " under the prefix " + Prefix(target) + ", which " +
           (atRoot_[index] == AtRoot::Other ? "the root binds" : "is bound there") + " to another namespace");
    if (atRoot_[index] == AtRoot::Unbound) rootDeclares_[index] = true;
    std::string renamed(target);
    renamed += ':';
    renamed += LocalName(name);
    return renamed;
  }

  std::span<const Namespace> conventions_;
  std::unordered_map<std::string_view, std::vector<Binding>> bindings_;  // prefix -> bindings in scope, innermost last
  std::vector<std::string_view> declared_;  // prefixes bound by the elements entered, in order
  std::vector<std::size_t> marks_;          // declared_'s size as each element entered was entered
  std::vector<AtRoot> atRoot_;              // by convention
  std::vector<bool> rootDeclares_;          // by convention: renamed names take its prefix, which the root lacks
  std::ptrdiff_t at_ = 0;                   // the byte of the element being read
};

}  // namespace

void UseConventionalPrefixes(pugi::xml_document& document, std::span<const Namespace> conventions) {
  const pugi::xml_node root = document.document_element();
  if (!root || conventions.empty()) return;
  PrefixRenamer renamer(conventions);
  WalkElementsBelow(
      document, [&](pugi::xml_node element) { renamer.Enter(element); }, [&](pugi::xml_node element) { renamer.Leave(element); });
  renamer.DeclareAtRoot(root);
}

std::string_view NamespaceOf(pugi::xml_node element) {
  const std::string_view prefix = PrefixOf(element.name());
  if (prefix == "xml") return kXmlNamespace;
  const std::string declaration = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  for (pugi::xml_node at = element; at; at = at.parent())
    if (const pugi::xml_attribute a = at.attribute(declaration.c_str())) return a.value();
  return {};
}

std::string_view LocalName(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace xml
