#pragma once
// The part of ParseXml's walk that renames names to the conventional prefixes of their
// namespaces: the declarations in scope, element by element, and what renaming needs the root to
// declare.

#include <pugixml.hpp>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "xml/Namespaces.h"

namespace xml {

class PrefixRenamer {
 public:
  explicit PrefixRenamer(std::span<const Namespace> conventions);

  // Takes the declarations of `element` into scope and renames its name and prefixed attributes;
  // throws XmlError as ParseXml says.
  void Enter(pugi::xml_node element);
  // The byte where `element`, the element last entered, starts (pugixml knows it no more once the
  // element is renamed).
  std::ptrdiff_t StartOfEntered(pugi::xml_node element) const;
  // Takes the declarations of the element last entered out of scope.
  void Leave();
  // Declares at `root` the conventional prefixes that renamed names took and the root lacks, and
  // every prefix an element below it declares that the root lacks, unless two elements bind it to
  // different namespaces: so that an element copied out of its context (kept markup written back
  // under another parent) still resolves in a part with the root's declarations.
  void DeclareAtRoot(pugi::xml_node root) const;

 private:
  struct Binding {
    std::string_view uri;  // "" undeclares
    int convention;        // the convention of `uri`, or kNoConvention
  };
  // What the root binds a convention's prefix to.
  enum class AtRoot { Unbound, ItsNamespace, Other };
  static constexpr int kNoConvention = -1;

  int ConventionOf(std::string_view uri) const;
  int ConventionNamed(std::string_view prefix) const;
  void Bind(std::string_view prefix, std::string_view uri);
  const Binding* Lookup(std::string_view prefix) const;
  // Lookup(prefix) and the convention `prefix` names, the last prefix's kept while no binding changes.
  std::pair<const Binding*, int> Resolve(std::string_view prefix) const;
  void NoteRootBindings();
  // A declaration of `prefix` (not the default namespace) on the root or below it.
  void NoteDeclaration(const char* prefix, const char* uri, bool atRoot);
  // Whether `name`, the name of `attribute` (of `element`, for an empty attribute), is renamed, to
  // renamed_: false when it stays, conventional already or in no namespace of the conventions.
  bool Conventional(pugi::xml_node element, pugi::xml_attribute attribute, std::string_view name);
  [[noreturn]] void Fail(pugi::xml_node element, const std::string& what) const;

  std::span<const Namespace> conventions_;
  std::unordered_map<std::string_view, std::vector<Binding>> bindings_;  // prefix -> bindings in scope, innermost last
  std::vector<std::string_view> declared_;  // prefixes bound by the elements entered, in order
  std::vector<std::size_t> marks_;          // declared_'s size as each element entered was entered
  std::vector<AtRoot> atRoot_;              // by convention
  std::vector<bool> rootDeclares_;          // by convention: a renamed name takes its prefix, which the root lacks
  std::unordered_map<std::string, std::string> rootPrefixes_;  // the root's own declarations: prefix -> namespace
  std::map<std::string, std::string> innerPrefixes_;  // declared below the root, not by it: prefix -> namespace, "" when bound to two
  std::string renamed_;                     // the name Conventional gave last
  std::ptrdiff_t renamedAt_ = -1;           // the byte of the element entered last, once it is renamed
  // The last prefix resolved (names of a part mostly share one), until a binding changes.
  mutable std::string lastPrefix_;
  mutable std::pair<const Binding*, int> lastResolved_;
  mutable bool lastValid_ = false;
};

}  // namespace xml
