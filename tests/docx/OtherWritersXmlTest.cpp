// XML parts as other writers put them: names under other prefixes than Word's or in the default
// namespace, a text split by a comment or CDATA. Read, formatted and saved, such a file is the
// file Word would have written; and every part of other programs' files reads as pugixml reads it.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "WordFiles.h"
#include "docmodel/docx/Package.h"
#include "docmodel/docx/WordXml.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "xml/ElementWalk.h"
#include "xml/ParseXml.h"
#include "xml/PrintXml.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

// A vocabulary declared at a part's root as `from`, written under `elements` ("" the default
// namespace) and `attributes` instead.
struct Prefixes {
  std::string from, elements, attributes;
};

std::optional<std::string> Under(std::string_view name, const std::vector<Prefixes>& prefixes, bool attribute) {
  for (const auto& p : prefixes) {
    if (!name.starts_with(p.from + ":")) continue;
    const std::string& to = attribute ? p.attributes : p.elements;
    return (to.empty() ? "" : to + ":") + std::string(name.substr(p.from.size() + 1));
  }
  return std::nullopt;
}

// `part` with its names and root declarations moved as `prefixes` say; printed by pugixml, as an
// outside writer would.
std::string Reprefixed(const std::string& part, const std::vector<Prefixes>& prefixes) {
  pugi::xml_document document;
  if (!document.load_buffer(part.data(), part.size(), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_declaration))
    return part;
  pugi::xml_node root = document.document_element();
  for (const auto& p : prefixes) {
    pugi::xml_attribute declaration = root.attribute(("xmlns:" + p.from).c_str());
    if (!declaration) continue;
    if (p.attributes != p.elements) root.insert_attribute_after(("xmlns:" + p.attributes).c_str(), declaration).set_value(declaration.value());
    declaration.set_name((p.elements.empty() ? "xmlns" : "xmlns:" + p.elements).c_str());
  }
  const auto rename = [&](pugi::xml_node element) {
    if (const auto name = Under(element.name(), prefixes, false)) element.set_name(name->c_str());
    for (pugi::xml_attribute a : element.attributes())
      if (const auto name = Under(a.name(), prefixes, true)) a.set_name(name->c_str());
  };
  rename(root);
  xml::ForEachElementBelow(root, rename);
  std::ostringstream out;
  document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

Parts Reprefixed(Parts parts, const std::vector<Prefixes>& prefixes) {
  for (auto& [name, bytes] : parts)
    if (name.ends_with(".xml")) bytes = Reprefixed(bytes, prefixes);
  return parts;
}

struct Formatted {
  std::string dump;       // the document formatted
  std::string savedDump;  // the formatted file written, read back and opened
  Parts saved;
};

Formatted FormatAndSave(const ScratchFolder& folder, const std::string& name, const Parts& parts) {
  const auto file = tools::ReadDocument(docxtest::Save(folder, name, parts));
  const auto formatted = docxtest::FormatSample(file);
  const std::string out = folder / ("formatted-" + name);
  tools::SaveDocument(out, *formatted.wordProcessor, formatted.document, &file);
  docmodel::WordProcessor word;
  const auto saved = tools::ReadDocument(out);
  return {formatted.wordProcessor->Dump(formatted.document), word.Dump(docmodel::OpenContent(word, saved.content)), docmodel::docx::ReadPackage(out)};
}

TEST(OtherWritersXml, AFileUnderOtherPrefixesOrTheDefaultNamespaceFormatsAsWithWordsPrefixes) {
  const struct {
    const char* name;
    std::vector<Prefixes> prefixes;
  } variants[] = {
      {"other prefixes", {{"w", "ns0", "ns0"}, {"r", "ns1", "ns1"}, {"wp", "ns2", "ns2"}}},
      {"the default namespace", {{"w", "", "ns0"}}},
  };
  ScratchFolder folder;
  const auto sample = tools::ReadDocument(tools::testing::Example("civil-judgment.txt"));
  docmodel::WordProcessor word;
  tools::SaveDocument(folder / "sample.docx", word, docmodel::OpenContent(word, sample.content));
  for (const std::string& file : {folder / "sample.docx", std::string(QUORIN_CORPUS_DIR) + "/libreoffice-judgment.docx",
                                 std::string(QUORIN_CORPUS_DIR) + "/npm-docx-judgment.docx"}) {
    const Parts parts = docmodel::docx::ReadPackage(file);
    const Formatted plain = FormatAndSave(folder, "plain.docx", parts);
    for (const auto& variant : variants) {
      SCOPED_TRACE(file + ", " + variant.name);
      const Parts changed = Reprefixed(parts, variant.prefixes);
      ASSERT_NE(changed.at("word/document.xml"), parts.at("word/document.xml"));
      const Formatted formatted = FormatAndSave(folder, "changed.docx", changed);
      EXPECT_EQ(formatted.dump, plain.dump);
      EXPECT_EQ(formatted.savedDump, plain.savedDump);
      // The main part keeps its own declarations and gains Word's, which the names written now use.
      pugi::xml_document main;
      ASSERT_TRUE(main.load_string(formatted.saved.at("word/document.xml").c_str()));
      const pugi::xml_node root = main.document_element();
      EXPECT_STREQ(root.name(), "w:document");
      EXPECT_STREQ(root.attribute("xmlns:w").value(), docmodel::docx::kWordNamespace);
      EXPECT_STREQ(root.attribute(variant.prefixes[0].elements.empty() ? "xmlns" : "xmlns:ns0").value(), docmodel::docx::kWordNamespace);
    }
  }
}

TEST(OtherWritersXml, ATextSplitByACommentOrCDataReadsWhole) {
  const std::string split = "<w:t>判决主文<!-- c -->：驳回<![CDATA[原告]]>的诉讼请求。</w:t>";
  const std::string footer = "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:p>"
                             "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PA<!-- c -->GE </w:instrText></w:r>"
                             "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:ftr>";
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(
      folder, "in.docx",
      docxtest::Package("<w:p><w:r>" + split + "</w:r></w:p><w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/></w:sectPr>", "",
                        {{"word/footer1.xml", footer}})));
  ASSERT_EQ(file.content.paragraphs.size(), 1u);
  EXPECT_EQ(file.content.paragraphs[0].text, u"判决主文：驳回原告的诉讼请求。");
  EXPECT_TRUE(file.content.footers[0].pageNumbers.present);  // the field's instruction read whole: PAGE
}

// Every XML part of other programs' files, read and printed by xml/, is the document pugixml
// reads from the original: references decoded and printed back, nothing lost or added.
TEST(OtherWritersXml, EveryPartReadsAsPugixmlReadsIt) {
  for (const char* file : {"libreoffice-judgment.docx", "npm-docx-judgment.docx"}) {
    for (const auto& [name, bytes] : docmodel::docx::ReadPackage(std::string(QUORIN_CORPUS_DIR) + "/" + file)) {
      if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
      SCOPED_TRACE(std::string(file) + ": " + name);
      const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
      pugi::xml_document original, ours;
      ASSERT_TRUE(original.load_buffer(bytes.data(), bytes.size(), options));
      std::string printed;
      xml::PrintXml(xml::ParseXml(bytes), printed);
      ASSERT_TRUE(ours.load_buffer(printed.data(), printed.size(), options));
      EXPECT_EQ(docxtest::XmlOf(ours), docxtest::XmlOf(original));
    }
  }
}

}  // namespace
