// The XML tree the Word-file reader and writer use: what a parse keeps, how a tree prints, edits
// that move and copy nodes, and markup that must be refused. pugixml reads the same parts as an
// outside check that both see the same document.

#include "docmodel/docx/XmlTree.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "WordFiles.h"
#include "docmodel/docx/Package.h"

namespace {

using docmodel::docx::XmlDocument;
using docmodel::docx::XmlNode;

// Takes any node, and a whole document as well, since an XmlDocument can be passed here. Printing
// an element gives only its own subtree, as the root check in the editing test relies on.
std::string Printed(const XmlNode& node) {
  std::string out;
  node.print(out);
  return out;
}

// Parses and prints in one step. The check is an EXPECT because googletest's ASSERT macros need a
// void function. After a refused parse the function therefore goes on and prints whatever the
// document holds, and the failure message names the reason and the byte.
std::string Reprinted(const std::string& xml) {
  XmlDocument document;
  const auto parsed = document.load_string(xml);
  EXPECT_TRUE(parsed) << parsed.description << " at byte " << parsed.offset;
  return Printed(document);
}

TEST(XmlTree, KeepsWhatAWordFileMeansAndPrintsItRaw) {
  // Each row pairs input with the exact text printed. References become UTF-8 on reading, so
  // &#20013; (U+4E2D) prints as the bytes E4 B8 AD. Printing then escapes only what its place
  // needs: > is escaped in text but stays raw in a value, while a double quote is escaped in a
  // value. &#0; names no legal character, so it is kept as plain text and its & is escaped, giving
  // &amp;#0;.
  const struct {
    const char* name;
    std::string xml, printed;
  } cases[] = {
      {"entities and character references", "<a b=\"&lt;&amp;&quot;&apos;&#x4E00;\">&lt;&gt;&amp;&#20013;&#x1F600;</a>",
       "<a b=\"&lt;&amp;&quot;'\xE4\xB8\x80\">&lt;&gt;&amp;\xE4\xB8\xAD\xF0\x9F\x98\x80</a>"},
      {"unknown entities and bad references stay as written", "<a>&nbsp;&#0;&#xD800;&</a>", "<a>&amp;nbsp;&amp;#0;&amp;#xD800;&amp;</a>"},
      {"white space alone in an element is kept", "<w:t xml:space=\"preserve\">  </w:t>", "<w:t xml:space=\"preserve\">  </w:t>"},
      {"white space between elements goes", "<a>\r\n  <b/>\n  <c> </c>\n</a>", "<a><b/><c> </c></a>"},
      {"line ends in text read as line feeds", "<a>x\r\ny\rz</a>", "<a>x\ny\nz</a>"},
      {"line ends and tabs in values read as spaces", "<a b=\"1\r\n2\t3\n4\"/>", "<a b=\"1 2 3 4\"/>"},
      {"referenced line ends and tabs in values survive", "<a b=\"&#13;&#10;&#9;\"/>", "<a b=\"&#13;&#10;&#9;\"/>"},
      {"CDATA stays CDATA", "<a><![CDATA[x<y]]></a>", "<a><![CDATA[x<y]]></a>"},
      {"comments, instructions and the declaration go",
       "<?xml version=\"1.0\"?><!-- c --><a><?pi x?><!--<b/>--><c/></a><!-- end -->", "<a><c/></a>"},
      {"single quotes and spaces around =", "<a b = 'say \"x\"'  c='1' />", "<a b=\"say &quot;x&quot;\" c=\"1\"/>"},
      {"a byte order mark", "\xEF\xBB\xBF<a/>", "<a/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reprinted(c.xml), c.printed);
  }
}

// Long stretches of Chinese text and letters are parsed and printed eight bytes at a time:
// references, line ends and what needs escaping are found at every offset of such a stretch.
TEST(XmlTree, ReadsAndPrintsMarkupAtEveryOffsetOfLongText) {
  // The character added below takes three bytes in UTF-8, so the head is the pad's 0 to 2 bytes
  // plus 3n. With n from 0 to 8 that gives each length from 0 to 26 once, and the markup after it
  // lands on each position within an eight-byte step.
  for (const std::string pad : {"", "x", "xy"}) {
    for (int n = 0; n <= 8; ++n) {
      std::string head = pad;
      for (int k = 0; k < n; ++k) head += "判";
      // Odd n leaves the tail empty, so the references stand directly before the closing quote or
      // tag. Even n adds 14 bytes, enough for another eight-byte step after them.
      const std::string tail = n % 2 ? "" : "决书Judgment";
      SCOPED_TRACE(head + "|" + tail);
      // The value is already in the form the printer uses, with a raw > and the tab as &#9;, so
      // the same string serves as input and as expected output.
      const std::string value = "<a b=\"" + head + "&amp;&lt;>&quot;&#9;" + tail + "\">";
      // Only the line end differs between the two sides: \r\n in the text is read as \n. The quote
      // in the text stays raw.
      EXPECT_EQ(Reprinted(value + head + "&amp;&lt;&gt;\"\r\n" + tail + "</a>"), value + head + "&amp;&lt;&gt;\"\n" + tail + "</a>");
    }
  }
}

TEST(XmlTree, ReadsUtf16ByItsByteOrderMark) {
  // The length is given because the text holds NUL bytes; without it the string would end after
  // three bytes. The 18 bytes are the mark FF FE and eight two-byte units, low byte first: "-N" is
  // 2D 4E, the character U+4E2D. The tree hands it back as UTF-8.
  const std::string little("\xFF\xFE<\0a\0>\0-N<\0/\0a\0>\0", 18);
  XmlDocument document;
  ASSERT_TRUE(document.load_buffer(little.data(), little.size()));
  EXPECT_STREQ(document.document_element().text().get(), "\xE4\xB8\xAD");
}

TEST(XmlTree, RefusesMalformedMarkupNamingTheByte) {
  const struct {
    const char* name;
    std::string xml;
    // Counts bytes from the start of the input. The declaration before the document type is 21
    // bytes long, so that row expects 21. An element left open is reported at the end of the
    // input, an unclosed value just after its opening quote, and a wrong closing tag where that
    // tag starts.
    std::size_t offset;
    // Only a part of the message, looked for with find, so the rest of the wording may change
    // without breaking the test.
    const char* description;
  } cases[] = {
      {"a document type (entities that would multiply)",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;\">]><a>&lol2;</a>", 21,
       "document type declaration"},
      {"a closing tag of another element", "<a><b></a></b>", 6, "does not match"},
      {"an element left open", "<a><b></b>", 10, "not closed"},
      {"no element at all", "  ", 2, "no root element"},
      {"a value without quotes", "<a b=1/>", 5, "without quotes"},
      {"a value never closed", "<a b=\"1/>", 6, "not closed"},
      {"a NUL byte", std::string("<a>\0</a>", 8), 3, "NUL"},
      {"a tag without a name", "<a>< b/></a>", 4, "without a valid name"},
      {"a comment never closed", "<a><!-- </a>", 7, "comment"},
      {"a closing tag with nothing open", "</a>", 0, "without an open element"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument document;
    const auto parsed = document.load_string(c.xml);
    EXPECT_FALSE(parsed);
    EXPECT_EQ(parsed.offset, c.offset);
    EXPECT_NE(std::string(parsed.description).find(c.description), std::string::npos) << parsed.description;
    EXPECT_FALSE(document.document_element());  // nothing half-read stays
  }
}

TEST(XmlTree, EditsMoveCopyAndRemoveNodes) {
  XmlDocument document;
  ASSERT_TRUE(document.load_string("<r><a x=\"1\"><t>one</t></a><b/></r>"));
  XmlNode root = document.document_element();
  XmlNode a = root.child("a"), b = root.child("b");
  // The handles a and b are taken before the edits and used throughout, so inserting and moving
  // siblings must leave them valid. The value is given unescaped; its < is escaped only on
  // printing.
  root.insert_child_after("c", a).append_attribute("y").set_value("<2>");
  root.prepend_child("first");
  // A move takes the node out of its old parent: t leaves a and ends up under b, so the u appended
  // next is the only child of a.
  b.append_move(a.child("t"));
  a.append_child("u").text().set("x & y");
  a.attribute("x").set_value("3");
  EXPECT_EQ(Printed(document), "<r><first/><a x=\"3\"><u>x &amp; y</u></a><c y=\"&lt;2>\"/><b><t>one</t></b></r>");

  XmlDocument other;
  ASSERT_TRUE(other.load_string("<o/>"));
  {
    // The source document is destroyed at the end of this block, before the copies are printed.
    // Copies that still pointed into its text would then read freed memory.
    XmlDocument source;
    ASSERT_TRUE(source.load_string("<s k=\"v\"><![CDATA[z]]><i>text</i></s>"));
    other.document_element().append_copy(source.document_element());
    // The element s is already there from the line above, so the copy of i goes in front of it.
    other.document_element().insert_copy_before(source.document_element().child("i"), other.document_element().first_child());
  }  // the copies own their strings
  EXPECT_EQ(Printed(other), "<o><i>text</i><s k=\"v\"><![CDATA[z]]><i>text</i></s></o>");

  EXPECT_TRUE(root.remove_child(root.child("c")));
  EXPECT_TRUE(root.remove_child("first"));
  // A node of another document is no child of this root, so the call returns false. The print
  // below shows that neither refused call changed the tree.
  EXPECT_FALSE(root.remove_child(other.document_element()));
  // b lies inside root, so the move would make root its own descendant and cut the tree into a
  // loop.
  EXPECT_FALSE(b.append_move(root));  // not into itself
  EXPECT_EQ(Printed(root), "<r><a x=\"3\"><u>x &amp; y</u></a><b><t>one</t></b></r>");
  // The tree must pass to the new document whole, so the text is reached afresh through it rather
  // than through the handles taken earlier.
  XmlDocument moved = std::move(document);
  EXPECT_STREQ(moved.document_element().child("b").child("t").text().get(), "one");
}

TEST(XmlTree, EmptyHandlesAnswerEmpty) {
  const XmlNode none;
  // A lookup that finds nothing gives an empty handle, and its value is an empty string, not a
  // null pointer. Callers can chain lookups without checking each step.
  EXPECT_STREQ(none.child("a").attribute("b").value(), "");
  EXPECT_STREQ(none.text().get(), "");
  EXPECT_EQ(none.attribute("b").as_int(7), 7);
  EXPECT_FALSE(XmlNode().append_child("a"));
  XmlDocument document;
  ASSERT_TRUE(document.load_string("<a n=\" 0x1F\" m=\"-12\" t=\"true\" f=\"0\"/>"));
  const XmlNode a = document.document_element();
  // A leading blank is skipped and 0x is read as hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(a.attribute("n").as_int(), 31);
  EXPECT_EQ(a.attribute("m").as_int(), -12);
  EXPECT_TRUE(a.attribute("t").as_bool());
  // The default is true, so a false answer can only come from the "0" in the attribute.
  EXPECT_FALSE(a.attribute("f").as_bool(true));
}

// Parsing, copying and printing walk the tree without recursion: a part nested this deep is
// refused by the reader, not by the stack.
TEST(XmlTree, NestingFarDeeperThanAnyFileCostsNoStack) {
  const int depth = 200'000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<w:sdt>";
  for (int i = 0; i < depth; ++i) xml += "</w:sdt>";
  XmlDocument document;
  ASSERT_TRUE(document.load_string(xml));
  XmlDocument copy;
  copy.append_copy(document.document_element());
  // An opening tag has 7 characters and a closing tag 8. The innermost pair starts at depth * 7 -
  // 7 and spans 15 characters; being empty, it prints as one self-closing tag, while the tags
  // around it stay as they were.
  EXPECT_EQ(Printed(copy), std::string(xml).replace(depth * 7 - 7, 15, "<w:sdt/>"));
}

// Every XML part of Word files from other programs, read by both parsers: what ours prints, read
// by pugixml, is the document pugixml read from the original.
TEST(XmlTree, ReadsOtherProgramsPartsAsPugixmlDoes) {
  for (const char* file : {"libreoffice-judgment.docx", "npm-docx-judgment.docx"}) {
    for (const auto& [name, bytes] : docmodel::docx::ReadPackage(std::string(QUORIN_CORPUS_DIR) + "/" + file)) {
      // Relationship parts end in .rels but are XML too. Pictures and other binary parts are
      // skipped.
      if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
      SCOPED_TRACE(std::string(file) + ": " + name);
      // By default pugixml drops text made only of white space. This option keeps it where it is
      // an element's only content, the rule our parser follows, so a lost blank in such an element
      // shows up as a difference.
      const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
      pugi::xml_document original, ours;
      ASSERT_TRUE(original.load_buffer(bytes.data(), bytes.size(), options));
      const std::string printed = Reprinted(bytes);
      ASSERT_TRUE(ours.load_buffer(printed.data(), printed.size(), options));
      EXPECT_EQ(docxtest::XmlOf(ours), docxtest::XmlOf(original));
    }
  }
}

}  // namespace
