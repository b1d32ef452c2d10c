// Reading XML through pugixml with our checks on top: a text split by markup reads whole, and what
// pugixml takes but XML does not allow is refused with a message naming the fault and its byte.

#include "xml/ParseXml.h"

#include <gtest/gtest.h>

#include <string>

#include "xml/TextOf.h"
#include "xml/XmlError.h"

namespace {

// The message of parsing `xml`, or "" when it parses.
std::string ParseError(const std::string& xml) {
  try {
    xml::ParseXml(xml);
  } catch (const xml::XmlError& error) {
    return error.what();
  }
  return "";
}

TEST(ParseXml, ReadsATextSplitByMarkupWhole) {
  const struct {
    const char* name;
    std::string xml;
  } cases[] = {
      {"by a comment", "<w:t>判决主文<!-- c -->：驳回…</w:t>"},
      {"by a processing instruction", "<w:t>判决主文<?pi x?>：驳回…</w:t>"},
      {"by a CDATA section", "<w:t>判决<![CDATA[主文：]]>驳回…</w:t>"},
      {"by all of them, with references", "<w:t>判决<!--a-->主<?b?>文<![CDATA[：]]>&#x9A73;回&#8230;</w:t>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(xml::TextOf(xml::ParseXml(c.xml).document_element()), "判决主文：驳回…");
  }
  EXPECT_EQ(xml::TextOf(xml::ParseXml("<a><b>x</b></a>").document_element()), "");  // only the element's own text
  EXPECT_EQ(xml::TextOf(pugi::xml_node()), "");
}

TEST(ParseXml, RefusesWhatXmlDoesNotAllowNamingItAndItsByte) {
  const struct {
    const char* name;
    std::string xml;
    std::string message;
  } cases[] = {
      {"a document type declaration, whose entities would multiply",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;\">]><a>&lol2;</a>",
       "malformed XML at byte 21 (a document type declaration (<!DOCTYPE>), refused so that no entity is ever expanded)"},
      {"an undefined entity in text", "<a><b>x&nbsp;</b></a>", "malformed XML at byte 6 (the undefined entity &nbsp; in the text of <b>)"},
      {"an undefined entity in a value", "<a><b c=\"&copy;\"/></a>", "malformed XML at byte 3 (the undefined entity &copy; in the attribute c of <b>)"},
      {"a reference to NUL", "<a>x&#0;y</a>", "malformed XML at byte 3 (the character reference &#0; to a character XML does not allow in the text of <a>)"},
      {"a reference to a surrogate", "<a b=\"&#xD800;\"/>", "(the character reference &#xD800; to a character XML does not allow in the attribute b of <a>)"},
      {"a reference beyond Unicode", "<a>&#x110000000000000000041;</a>", "(the character reference &#x110000000000000000041; to a character XML does not allow"},
      {"a reference without digits", "<a>&#x;</a>", "(the malformed character reference &#x; in the text of <a>)"},
      {"an ampersand on its own", "<a>fish & chips</a>", "(an \"&\" that starts no reference (& chips) in the text of <a>)"},
      {"the same attribute twice", "<a><b x=\"1\" y=\"2\" x=\"3\"/></a>", "malformed XML at byte 3 (the attribute x given twice on <b>)"},
      {"the same attribute twice among many",
       "<a a0=\"\" a1=\"\" a2=\"\" a3=\"\" a4=\"\" a5=\"\" a6=\"\" a7=\"\" a8=\"\" a9=\"\" a3=\"\"/>", "(the attribute a3 given twice on <a>)"},
      {"a second root element", "<a/>\n<b/>", "malformed XML at byte 5 (a second root element <b> after <a>)"},
      {"a closing tag of another element", "<a><b></a></b>", "malformed XML at byte 8 (Start-end tags mismatch)"},
      {"an element left open", "<a><b></b>", "malformed XML at byte 9 (Start-end tags mismatch)"},
      {"a value without quotes", "<a b=1/>", "malformed XML at byte 5 (Error parsing element attribute)"},
      {"no element at all", "  ", "malformed XML at byte 2 (No document element found)"},
      {"a NUL byte", std::string("<a>\0</a>", 8), "malformed XML at byte 3 (a NUL byte)"},
      {"a control character", "<a>\x01</a>", "malformed XML at byte 3 (the control character U+0001, which XML does not allow)"},
      {"bytes that are no UTF-8", "<a>甲\xC3(</a>", "not UTF-8 at byte 6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string message = ParseError(c.xml);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// Every attribute is checked against the element's others through a set: 200,000 on one element
// parse, and one given twice among them is found (bench/XmlBenchmark.cpp shows the cost linear).
TEST(ParseXml, TakesTwoHundredThousandAttributesOnOneElement) {
  constexpr int kAttributes = 200'000;
  std::string xml = "<a";
  for (int i = 0; i < kAttributes; ++i) xml += " x" + std::to_string(i) + "=\"&lt;" + std::to_string(i) + "\"";
  const pugi::xml_document document = xml::ParseXml(xml + "/>");
  const pugi::xml_node a = document.document_element();
  EXPECT_EQ(std::distance(a.attributes_begin(), a.attributes_end()), kAttributes);
  EXPECT_STREQ(a.last_attribute().value(), ("<" + std::to_string(kAttributes - 1)).c_str());
  EXPECT_NE(ParseError(xml + " x7=\"\"/>").find("(the attribute x7 given twice on <a>)"), std::string::npos);
}

TEST(ParseXml, ReadsUtf16ByItsByteOrderMark) {
  for (const std::string& bytes : {std::string("\xFF\xFE<\0a\0>\0-N<\0/\0a\0>\0", 18), std::string("\xFE\xFF\0<\0a\0>N-\0<\0/\0a\0>", 18)}) {
    EXPECT_EQ(xml::TextOf(xml::ParseXml(bytes).document_element()), "中");
  }
  // Offsets count bytes of the UTF-8 form.
  EXPECT_NE(ParseError(std::string("\xFF\xFE<\0a\0>\0-N<\0/\0b\0>\0", 18)).find("malformed XML at byte 8"), std::string::npos);
}

}  // namespace
