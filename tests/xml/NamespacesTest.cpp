// Names by namespace: whatever prefix a document binds a known vocabulary to, its names come out
// under the conventional prefix; a document already conventional stays as it was, and a binding
// that would make a conventional name mean something else is refused.

#include "xml/Namespaces.h"

#include <gtest/gtest.h>

#include <string>

#include "xml/ParseXml.h"
#include "xml/PrintXml.h"
#include "xml/XmlError.h"

namespace {

constexpr char kMain[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char kRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr xml::Namespace kConventions[] = {{"w", kMain}, {"r", kRelationships}};

const std::string W = std::string(" xmlns:w=\"") + kMain + "\"";
const std::string R = std::string(" xmlns:r=\"") + kRelationships + "\"";
// `prefix` bound to the main namespace, or the default namespace for "".
std::string Main(const std::string& prefix) { return " xmlns" + (prefix.empty() ? "" : ":" + prefix) + "=\"" + kMain + "\""; }

std::string Conventional(const std::string& xml) {
  const pugi::xml_document document = xml::ParseXml(xml, kConventions);
  std::string out;
  xml::PrintXml(document, out);
  return out;
}

TEST(Namespaces, NamesComeOutUnderTheConventionalPrefix) {
  const struct {
    const char* name;
    std::string xml, conventional;
  } cases[] = {
      {"already conventional: as it was", "<w:document" + W + R + "><w:body><w:p r:id=\"1\" w:val=\"2\" plain=\"3\"/></w:body></w:document>",
       "<w:document" + W + R + "><w:body><w:p r:id=\"1\" w:val=\"2\" plain=\"3\"/></w:body></w:document>"},
      {"another prefix", "<ns0:document" + Main("ns0") + "><ns0:p ns0:val=\"1\" val=\"2\"/></ns0:document>",
       "<w:document" + Main("ns0") + W + "><w:p w:val=\"1\" val=\"2\"/></w:document>"},
      {"the default namespace; unprefixed attributes are in none",
       "<document" + Main("") + "><body><p val=\"1\"/></body></document>",
       "<w:document" + Main("") + W + "><w:body><w:p val=\"1\"/></w:body></w:document>"},
      {"elements by default, attributes by a prefix", "<document" + Main("") + Main("a") + "><p a:val=\"1\"/></document>",
       "<w:document" + Main("") + Main("a") + W + "><w:p w:val=\"1\"/></w:document>"},
      {"a prefix redeclared below", "<ns0:document" + Main("ns0") + "><x:p xmlns:x=\"urn:other\"><ns0:r xmlns:ns0=\"urn:other\"/></x:p></ns0:document>",
       "<w:document" + Main("ns0") + W + " xmlns:x=\"urn:other\"><x:p xmlns:x=\"urn:other\"><ns0:r xmlns:ns0=\"urn:other\"/></x:p></w:document>"},
      {"the main namespace declared below only", "<x:root xmlns:x=\"urn:other\"><p" + Main("") + "><ns1:q" + Main("ns1") + "/></p></x:root>",
       "<x:root xmlns:x=\"urn:other\"" + W + Main("ns1") + "><w:p" + Main("") + "><w:q" + Main("ns1") + "/></w:p></x:root>"},
      // So that a kept element copied out of the run or paragraph that declared its prefix still
      // resolves under the root's declarations.
      {"a prefix declared on a run: declared at the root too",
       "<w:document" + W + "><w:body><w:r xmlns:v=\"urn:vml\"><v:shape/></w:r><w:r xmlns:v=\"urn:vml\"/></w:body></w:document>",
       "<w:document" + W + " xmlns:v=\"urn:vml\"><w:body><w:r xmlns:v=\"urn:vml\"><v:shape/></w:r><w:r xmlns:v=\"urn:vml\"/></w:body></w:document>"},
      {"a prefix bound to two namespaces below: left where it stands",
       "<w:document" + W + "><w:r xmlns:v=\"urn:one\"/><w:r xmlns:v=\"urn:two\"/></w:document>",
       "<w:document" + W + "><w:r xmlns:v=\"urn:one\"/><w:r xmlns:v=\"urn:two\"/></w:document>"},
      {"the default namespace undeclared below", "<document" + Main("") + "><p xmlns=\"\"/></document>",
       "<w:document" + Main("") + W + "><p xmlns=\"\"/></w:document>"},
      {"two vocabularies on unconventional prefixes", "<a:document" + Main("a") + " xmlns:b=\"" + kRelationships + "\"><a:p b:id=\"7\"/></a:document>",
       "<w:document" + Main("a") + " xmlns:b=\"" + kRelationships + "\"" + W + R + "><w:p r:id=\"7\"/></w:document>"},
      {"xml: is always bound", "<w:t" + W + " xml:space=\"preserve\"> </w:t>", "<w:t" + W + " xml:space=\"preserve\"> </w:t>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Conventional(c.xml), c.conventional);
  }
}

TEST(Namespaces, RefusesABindingThatWouldMakeAConventionalNameLie) {
  const struct {
    const char* name;
    std::string xml;
    std::string message;
  } cases[] = {
      {"a prefix not declared", "<w:document" + W + "><w:p><ns9:x/></w:p></w:document>", "the prefix ns9: of <ns9:x> is not declared (at byte 88)"},
      {"an attribute's prefix not declared", "<w:document" + W + "><w:p ns9:x=\"1\"/></w:document>",
       "the prefix ns9: of the attribute ns9:x of <w:p> is not declared"},
      {"the conventional prefix on another vocabulary", "<ns0:document" + Main("ns0") + "><w:x xmlns:w=\"urn:other\"/></ns0:document>",
       "the prefix w: of <w:x> is bound to \"urn:other\", while w: is read as " + std::string(kMain)},
      {"a renamed name under the prefix bound otherwise", "<ns0:document" + Main("ns0") + "><x xmlns:w=\"urn:other\"><ns0:p/></x></ns0:document>",
       "cannot read <ns0:p> under the prefix w:, which is bound there to another namespace"},
      {"the root binding the prefix otherwise", "<x xmlns:w=\"urn:other\"><ns0:p" + Main("ns0") + "/></x>",
       "cannot read <ns0:p> under the prefix w:, which the root binds to another namespace"},
      {"an attribute's prefix not declared on a renamed element", "<ns0:document" + Main("ns0") + "><ns0:p ns9:x=\"1\"/></ns0:document>",
       "the prefix ns9: of the attribute ns9:x of <w:p> is not declared (at byte 87)"},
      {"renaming makes a second attribute of a name", "<w:p" + W + Main("ns0") + " w:val=\"1\" ns0:val=\"2\"/>",
       "malformed XML at byte 0 (the attribute w:val given twice on <w:p>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Conventional(c.xml);
      ADD_FAILURE() << "read";
    } catch (const xml::XmlError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(Namespaces, TellsAnElementsNamespaceAndLocalName) {
  const pugi::xml_document document = xml::ParseXml("<ns0:a" + Main("ns0") + "><b xmlns=\"urn:b\"><xml:c/></b><d/></ns0:a>");
  const pugi::xml_node a = document.document_element();
  EXPECT_EQ(xml::NamespaceOf(a), kMain);
  EXPECT_EQ(xml::NamespaceOf(a.child("b")), "urn:b");
  EXPECT_EQ(xml::NamespaceOf(a.child("b").first_child()), xml::kXmlNamespace);
  EXPECT_EQ(xml::NamespaceOf(a.child("d")), "");
  EXPECT_EQ(xml::LocalName(a.name()), "a");
  EXPECT_EQ(xml::LocalName("d"), "d");
}

}  // namespace
