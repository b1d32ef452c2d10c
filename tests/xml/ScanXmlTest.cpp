// The streaming check of XML: what it accepts, what it refuses with the fault and its byte, and the
// start tags it reports by namespace.

#include "xml/ScanXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/XmlError.h"

namespace {

// The message of scanning `xml`, or "" when it is well-formed.
std::string ScanError(const std::string& xml) {
  try {
    xml::ScanXml(xml);
  } catch (const xml::XmlError& error) {
    return error.what();
  }
  return "";
}

TEST(ScanXml, AcceptsWellFormedXmlAndRefusesTheRestNamingTheFault) {
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const struct {
    const char* name;
    std::string xml;
    std::string fault;  // "" for well-formed; else a piece of the message
  } cases[] = {
      {"a part as Word writes it", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document " + w +
                                       "><w:body><w:p><w:r><w:t xml:space=\"preserve\">判决 &amp; 裁定</w:t></w:r></w:p></w:body></w:document>",
       ""},
      {"a prefix declared on the run that uses it", "<w:p " + w + "><w:r xmlns:v=\"urn:schemas-microsoft-com:vml\"><v:shape/></w:r></w:p>", ""},
      {"UTF-16 with its byte order mark", std::string("\xFF\xFE<\0a\0/\0>\0", 10), ""},
      {"a prefix declared nowhere", "<w:p " + w + "><w:r><v:shape/></w:r></w:p>", "unbound prefix"},
      {"an attribute's prefix declared nowhere", "<w:p " + w + " v:ext=\"edit\"/>", "unbound prefix"},
      {"an unclosed element", "<w:p " + w + "><w:r></w:p>", "mismatched tag"},
      {"nothing at all", "", "no element found"},
      {"a second root", "<a/><b/>", "junk after document element"},
      {"an undefined entity", "<a>&nbsp;</a>", "undefined entity"},
      {"a document type", "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>", "document type declaration"},
      {"a control character", std::string("<a>\x01</a>"), "not well-formed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = ScanError(c.xml);
    if (c.fault.empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.fault), std::string::npos) << error;
      EXPECT_NE(error.find("at byte"), std::string::npos) << error;
    }
  }
}

TEST(ScanXml, ReportsEachStartTagByNamespaceWithItsAttributes) {
  std::vector<std::string> seen;
  xml::ScanXml("<Relationships xmlns=\"urn:rels\" xmlns:x=\"urn:x\"><Relationship Id=\"rId1\" x:mode=\"a\" Target=\"styles.xml\"/></Relationships>",
               [&](const xml::ScannedElement& e) {
                 std::string line = std::string(e.uri) + " " + std::string(e.local);
                 for (const auto& [name, value] : e.attributes) line += " [" + std::string(name) + "=" + std::string(value) + "]";
                 line += " Target=" + std::string(e.Attribute("Target")) + " Missing=" + std::string(e.Attribute("Missing"));
                 seen.push_back(line);
               });
  EXPECT_EQ(seen, (std::vector<std::string>{"urn:rels Relationships Target= Missing=",
                                            "urn:rels Relationship [Id=rId1] [urn:x mode=a] [Target=styles.xml] Target=styles.xml Missing="}));
}

TEST(ScanXml, AFaultOfTheCallerStopsTheScanWithItsMessage) {
  int seen = 0;
  try {
    xml::ScanXml("<a><b/><c/></a>", [&](const xml::ScannedElement& e) {
      ++seen;
      if (e.local == "b") throw std::runtime_error("b is not wanted");
    });
    FAIL() << "no fault";
  } catch (const xml::XmlError& error) {
    EXPECT_STREQ(error.what(), "b is not wanted");
  }
  EXPECT_EQ(seen, 2);
}

}  // namespace
