// Elements and attributes counted on the bytes before a parse: markup that makes no node is not
// counted, and a part beyond the limits is refused before pugixml makes any node.

#include "xml/MarkupCount.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "xml/ParseXml.h"
#include "xml/XmlError.h"

namespace {

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

TEST(MarkupCount, CountsTagsAndTheirAttributesOnly) {
  const struct {
    const char* name;
    std::string xml;
    std::size_t elements, attributes;
  } cases[] = {
      {"elements, empty and not", "<a><b/><c></c></a>", 3, 0},
      {"attributes and declarations", "<a xmlns:w='u' w:x=\"1\"><b y = '2'/></a>", 2, 3},
      {"quoted values holding > and =", "<a x=\"1>2=3\" y='<'/>", 1, 2},
      {"a comment, CDATA and a processing instruction", "<?xml version=\"1.0\"?><a><!-- <b x='1'/> --><![CDATA[<c/>]]><?p <d/>?></a>", 1, 0},
      {"text with > and =", "<a>1 > 0 = true</a>", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const xml::MarkupCount count = xml::CountMarkup(c.xml, kAny, kAny);
    EXPECT_EQ(count.elements, c.elements);
    EXPECT_EQ(count.attributes, c.attributes);
  }
}

TEST(MarkupCount, AParseBeyondTheLimitsIsRefusedByName) {
  std::string runs = "<p>";
  for (int i = 0; i < 1000; ++i) runs += "<r x='1'/>";
  runs += "</p>";
  const struct {
    xml::MarkupLimits limits;
    const char* message;  // "" when it parses
  } cases[] = {
      {{1001, 1000}, ""},
      {{1000, 1000}, "more than 1000 elements"},
      {{1001, 999}, "more than 999 attributes"},
  };
  for (const auto& c : cases) {
    std::string message;
    try {
      xml::ParseXml(runs, {}, c.limits);
    } catch (const xml::TooMuchMarkup& error) {
      message = error.what();
    }
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
