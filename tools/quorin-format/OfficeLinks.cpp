#include "tools/quorin-format/OfficeLinks.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileError.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/AsciiCase.h"
#include "zip/Reader.h"
#include "zip/Writer.h"
#include "zip/ZipError.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Kept as written: text that is white space only, declarations, comments and instructions.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

// A reference that leaves the package: a URL (a scheme before any "/", "?" or "#"), an absolute
// or network path, or a path that climbs out.
bool PointsOutside(std::string_view target) {
  while (!target.empty() && std::isspace(static_cast<unsigned char>(target.front()))) target.remove_prefix(1);
  if (target.empty()) return false;
  if (target.front() == '/' || target.front() == '\\' || target.find("..") != std::string_view::npos) return true;
  const auto colon = target.find(':');
  return colon != std::string_view::npos && colon < target.find_first_of("/?#");
}

bool IsRelationshipsPart(std::string_view name) { return name.ends_with(".rels"); }
bool IsXmlPart(std::string_view name) { return name.ends_with(".xml") || IsRelationshipsPart(name); }

void DropOutsideRelationships(pugi::xml_node relationships) {
  for (pugi::xml_node r = relationships.first_child(); r;) {
    const pugi::xml_node next = r.next_sibling();
    if (LocalName(r.name()) == "Relationship" && unicode::EqualsIgnoringAsciiCase(r.attribute("TargetMode").value(), "External"))
      relationships.remove_child(r);
    r = next;
  }
}

void DropOutsideReferences(pugi::xml_node element) {
  const std::string_view local = LocalName(element.name());
  if (local == "a") return;  // a hyperlink of OpenDocument text: shown, never fetched
  for (pugi::xml_attribute a = element.first_attribute(); a;) {
    const pugi::xml_attribute next = a.next_attribute();
    const std::string_view name = LocalName(a.name());
    if ((name == "href" || name == "src") && PointsOutside(a.value())) element.remove_attribute(a);
    a = next;
  }
}

// Whether a field's code (its first word, in any case) includes or links another file.
bool FetchesAFile(const std::string& code) {
  static constexpr std::array<std::string_view, 6> kFetching = {"INCLUDEPICTURE", "INCLUDETEXT", "LINK", "IMPORT", "DDE", "DDEAUTO"};
  std::istringstream words(code);
  std::string first;
  words >> first;
  return std::any_of(kFetching.begin(), kFetching.end(), [&](std::string_view word) { return unicode::EqualsIgnoringAsciiCase(first, word); });
}

// Fields of Word's markup: a simple field's code is its w:instr; a complex field's is the text of
// the w:instrText between its begin and separate (or end) marks, split over runs at will.
class FieldCodes {
 public:
  void Visit(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (name == "w:fldSimple") {
      if (FetchesAFile(element.attribute("w:instr").value())) element.attribute("w:instr").set_value("");
    } else if (name == "w:fldChar") {
      const std::string_view type = element.attribute("w:fldCharType").value();
      if (type == "begin") open_.push_back({});
      else if (!open_.empty() && (type == "separate" || type == "end")) {
        Close(open_.back());
        if (type == "end") open_.pop_back();
      }
    } else if (name == "w:instrText" && !open_.empty() && !open_.back().closed) {
      open_.back().code += element.text().get();
      open_.back().texts.push_back(element);
    }
  }
  void Finish() {
    for (Field& field : open_) Close(field);
  }

 private:
  struct Field {
    std::string code;
    std::vector<pugi::xml_node> texts;
    bool closed = false;
  };
  static void Close(Field& field) {
    if (field.closed) return;
    field.closed = true;
    if (FetchesAFile(field.code))
      for (pugi::xml_node text : field.texts) text.text().set("");
  }
  std::vector<Field> open_;
};

void Walk(pugi::xml_node node, FieldCodes& fields) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    DropOutsideReferences(child);
    fields.Visit(child);
    Walk(child, fields);
  }
}

// The part without its outside references.
std::string Unlinked(const std::string& name, const std::string& bytes, const fs::path& input) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions);
  if (!parsed) throw BadInput("cannot read " + input.string() + ": the part " + name + " is not well-formed XML (" + parsed.description() + ")");
  if (IsRelationshipsPart(name)) DropOutsideRelationships(document.document_element());
  FieldCodes fields;
  Walk(document, fields);
  fields.Finish();
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration, parsed.encoding);
  return out.str();
}

bool IsZipPackage(const fs::path& input) {
  std::ifstream in(input, std::ios::binary);
  char head[4] = {};
  return in.read(head, 4) && std::string_view(head, 4) == "PK\x03\x04";
}

void CopyUnlinkedPackage(const fs::path& input, const fs::path& copy) {
  ziparchive::Reader archive(input.string());
  ziparchive::Writer writer(copy.string(), 6);
  std::vector<std::string> rewritten;
  rewritten.reserve(archive.Entries().size());  // Add keeps a view of each until Commit
  for (const ziparchive::Entry& entry : archive.Entries()) {
    if (entry.name.ends_with('/')) continue;
    if (!IsXmlPart(entry.name)) {
      writer.Copy(archive, entry);
      continue;
    }
    rewritten.push_back(Unlinked(entry.name, archive.Read(entry), input));
    writer.Add(entry.name, std::string_view(rewritten.back()));
  }
  writer.Commit();
}

}  // namespace

fs::path WithoutOutsideLinks(const fs::path& input, const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path copy = folder / input.filename();
  try {
    if (IsZipPackage(input)) CopyUnlinkedPackage(input, copy);
    else fs::copy_file(input, copy, fs::copy_options::overwrite_existing);
  } catch (const ziparchive::ZipError& error) {
    throw BadInput("cannot read " + input.string() + ": " + error.what());
  } catch (const files::FileError& error) {
    throw BadInput(error.what());
  } catch (const fs::filesystem_error& error) {
    throw BadInput("cannot read " + input.string() + ": " + error.code().message());
  }
  return copy;
}

}  // namespace tools
