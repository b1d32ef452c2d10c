// Printing a tree as XML: a part read and printed again says what it said, in the bytes our
// printer has always written, whatever pugixml's own printer would write.

#include "xml/PrintXml.h"

#include <gtest/gtest.h>

#include <string>

#include "xml/ParseXml.h"

namespace {

std::string Printed(pugi::xml_node node) {
  std::string out;
  xml::PrintXml(node, out);
  return out;
}

std::string Reprinted(const std::string& xml) { return Printed(xml::ParseXml(xml)); }

TEST(PrintXml, PrintsWhatAPartReadMeansRaw) {
  const struct {
    const char* name;
    std::string xml, printed;
  } cases[] = {
      {"entities and character references", "<a b=\"&lt;&amp;&quot;&apos;&#x4E00;\">&lt;&gt;&amp;&#20013;&#x1F600;</a>",
       "<a b=\"&lt;&amp;&quot;'\xE4\xB8\x80\">&lt;&gt;&amp;\xE4\xB8\xAD\xF0\x9F\x98\x80</a>"},
      {"white space alone in an element is kept", "<w:t xml:space=\"preserve\">  </w:t>", "<w:t xml:space=\"preserve\">  </w:t>"},
      {"white space between elements goes", "<a>\r\n  <b/>\n  <c> </c>\n</a>", "<a><b/><c> </c></a>"},
      {"white space beside a comment goes", "<a> <!-- c --><b/></a>", "<a><b/></a>"},
      {"line ends in text read as line feeds", "<a>x\r\ny\rz</a>", "<a>x\ny\nz</a>"},
      {"line ends and tabs in values read as spaces", "<a b=\"1\r\n2\t3\n4\"/>", "<a b=\"1 2 3 4\"/>"},
      // pugixml's printer writes "&#09;".
      {"referenced line ends and tabs in values survive", "<a b=\"&#13;&#10;&#9;\"/>", "<a b=\"&#13;&#10;&#9;\"/>"},
      {"a referenced line end in text", "<a>x&#13;y</a>", "<a>x\ry</a>"},
      {"CDATA stays CDATA", "<a><![CDATA[x<y]]></a>", "<a><![CDATA[x<y]]></a>"},
      {"comments, instructions and the declaration go",
       "<?xml version=\"1.0\"?><!-- c --><a><?pi x?><!--<b/>--><c/></a><!-- end -->", "<a><c/></a>"},
      {"single quotes and spaces around =", "<a b = 'say \"x\"'  c='1' />", "<a b=\"say &quot;x&quot;\" c=\"1\"/>"},
      {"an element whose text is empty", "<a><![CDATA[]]></a>", "<a><![CDATA[]]></a>"},
      {"a byte order mark", "\xEF\xBB\xBF<a/>", "<a/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reprinted(c.xml), c.printed);
  }
}

// Values set on a tree print escaped as a reader needs them: control characters as references
// (values' tabs and line ends too, else a reader makes spaces of them), a "]]>" split over two
// CDATA sections.
TEST(PrintXml, EscapesWhatANewTreeHolds) {
  pugi::xml_document document;
  pugi::xml_node a = document.append_child("a");
  a.append_attribute("v").set_value("\t<\"&>\x1F'");
  a.append_child(pugi::node_pcdata).set_value("\t\r\n<&>\"\x1F");
  a.append_child(pugi::node_cdata).set_value("x]]>y");
  a.append_child("e");
  EXPECT_EQ(Printed(document), "<a v=\"&#9;&lt;&quot;&amp;>&#31;'\">\t\r\n&lt;&amp;&gt;\"&#31;<![CDATA[x]]]]><![CDATA[>y]]><e/></a>");
  EXPECT_EQ(Printed(a.child("e")), "<e/>");
  EXPECT_EQ(Printed(pugi::xml_node()), "");
}

// Long stretches of Chinese text and letters are printed eight bytes at a time: what needs
// escaping is found at every offset of such a stretch.
TEST(PrintXml, EscapesAtEveryOffsetOfLongText) {
  for (const std::string pad : {"", "x", "xy"}) {
    for (int n = 0; n <= 8; ++n) {
      std::string head = pad;
      for (int k = 0; k < n; ++k) head += "判";
      const std::string tail = n % 2 ? "" : "决书Judgment";
      SCOPED_TRACE(head + "|" + tail);
      const std::string value = "<a b=\"" + head + "&amp;&lt;>&quot;&#9;" + tail + "\">";
      EXPECT_EQ(Reprinted(value + head + "&amp;&lt;&gt;\"\r\n" + tail + "</a>"), value + head + "&amp;&lt;&gt;\"\n" + tail + "</a>");
    }
  }
}

// Parsing, the checks, copying and printing walk the tree without recursion: a part nested this
// deep costs nodes, not stack.
TEST(PrintXml, NestingFarDeeperThanAnyFileCostsNoStack) {
  const int depth = 200'000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<w:sdt a=\"&amp;\">";
  for (int i = 0; i < depth; ++i) xml += "</w:sdt>";
  const pugi::xml_document document = xml::ParseXml(xml);
  pugi::xml_document copy;
  copy.append_copy(document.document_element());
  EXPECT_EQ(Printed(copy), std::string(xml).replace(static_cast<std::size_t>(depth) * 17 - 17, 25, "<w:sdt a=\"&amp;\"/>"));
}

}  // namespace
