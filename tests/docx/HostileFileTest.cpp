// Word files built to hurt the reader: nesting that would exhaust the stack, more paragraphs or
// characters than any document has, package entries that are ambiguous or point outside, bytes
// that are no UTF-8, and names long enough to flood a message. Each is refused with a short
// message naming what is wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WordFiles.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/text/DocumentLimits.h"

namespace {

using docmodel::docx::DocxError;
using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

std::string Nested(const std::string& open, const std::string& close, const std::string& inner, std::size_t depth) {
  return Repeated(open, depth) + inner + Repeated(close, depth);
}

const std::string kRun = "<w:r><w:t>甲</w:t></w:r>";
const std::string kPlain = "<w:p>" + kRun + "</w:p>";

// The message of reading `path`, or "" when it reads.
std::string ReadError(const std::string& path) {
  try {
    docmodel::docx::ReadWordFile(path);
  } catch (const DocxError& error) {
    return error.what();
  }
  return "";
}

// `parts` saved, then every occurrence of `from` in the file's bytes replaced by `to` (names of the
// same length, so that the package stays well-formed): entries libzip would not write itself.
std::string SaveRenamed(const ScratchFolder& folder, const Parts& parts, const std::string& from, const std::string& to) {
  std::string bytes = tools::testing::ReadFile(docxtest::Save(folder, "in.docx", parts));
  for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) bytes.replace(at, from.size(), to);
  return folder.Write("in.docx", bytes);
}

TEST(HostileWordFile, IsRefusedWithAMessageNamingTheFault) {
  const std::size_t deep = 30'000;
  const struct {
    const char* name;
    std::string body;
    std::string message;
  } cases[] = {
      {"content controls nested without end",
       Nested("<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>", kPlain, deep),
       "cannot read the main text, paragraph 1: content controls and tags nested more than 64 deep"},
      {"tags on blocks nested without end", Nested("<w:customXml>", "</w:customXml>", kPlain, deep),
       "content controls and tags nested more than 64 deep"},
      {"tags on text nested without end", "<w:p>" + Nested("<w:smartTag>", "</w:smartTag>", kRun, deep) + "</w:p>",
       "content controls and tags nested more than 64 deep"},
      {"inline content controls nested without end",
       "<w:p>" + Nested("<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>", kRun, deep) + "</w:p>",
       "content controls and tags nested more than 64 deep"},
      {"more paragraphs than any document", Repeated("<w:p/>", docmodel::kMostParagraphs + 1),
       "word/document.xml: more than 100000 paragraphs; docmodel opens at most 100000"},
      {"more characters than any document",
       "<w:p><w:r><w:t>" + std::string(docmodel::kMostCharacters / 2, 'a') + "</w:t><w:t>" +
           std::string(docmodel::kMostCharacters / 2 + 1, 'b') + "</w:t></w:r></w:p>",
       "more than 20000000 characters; docmodel opens at most 20000000"},
      // 2 M empty runs: 12 MB of markup, a pugixml tree of some 130 MB and docmodel's runs besides.
      {"more elements than any document", "<w:p>" + Repeated("<w:r/>", docmodel::kMostElements) + "</w:p>",
       "word/document.xml: more than 2000000 elements"},
      {"more attributes than any document", "<w:p><w:r>" + Repeated("<w:t a=\"\" b=\"\" c=\"\" d=\"\"/>", docmodel::kMostAttributes / 4 + 1) + "</w:r></w:p>",
       "word/document.xml: more than 4000000 attributes"},
      {"bytes that are no UTF-8", "<w:p><w:r><w:t>甲\xC3(</w:t></w:r></w:p>", "word/document.xml: not UTF-8 at byte "},
      {"an element name of a megabyte", "<w:" + std::string(1 << 20, 'x') + "/>",
       "cannot keep the element <w:xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026> in the main text, paragraph 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string message = ReadError(docxtest::Save(folder, "in.docx", docxtest::Package(c.body)));
    EXPECT_NE(message.find(c.message), std::string::npos) << message.substr(0, 300);
    EXPECT_LT(message.size(), 400u);
  }
}

// 50,001 relationships: 4 MB of markup, which unbounded took some 300 MB.
TEST(HostileWordFile, MoreRelationshipsThanAnyDocumentAreRefused) {
  auto parts = docxtest::Package(kPlain);
  std::string& relationships = parts["word/_rels/document.xml.rels"];
  const std::string many =
      Repeated("<Relationship Id=\"x\" Type=\"http://example.com/x\" Target=\"x.xml\"/>", docmodel::kMostIndexEntries);
  relationships.insert(relationships.rfind("</Relationships>"), many);
  ScratchFolder folder;
  EXPECT_NE(ReadError(docxtest::Save(folder, "in.docx", parts)).find("word/_rels/document.xml.rels: more than 50000 entries"), std::string::npos);
}

std::string BasedStyle(const std::string& id, const std::string& base, const std::string& properties = "") {
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + id + "\"/>" +
         (base.empty() ? "" : "<w:basedOn w:val=\"" + base + "\"/>") + properties + "</w:style>";
}

// `count` styles s0 ... each based on the one before, listed root first or leaf first; the root
// sets the size.
std::string StyleChain(int count, bool leafFirst) {
  std::vector<std::string> chain;
  for (int i = 0; i < count; ++i)
    chain.push_back(BasedStyle("s" + std::to_string(i), i == 0 ? "" : "s" + std::to_string(i - 1), i == 0 ? "<w:rPr><w:sz w:val=\"44\"/></w:rPr>" : ""));
  if (leafFirst) std::reverse(chain.begin(), chain.end());
  std::string styles;
  for (const auto& style : chain) styles += style;
  return styles;
}

// Word opens no style sheet whose based-on chain loops, and bases styles at most nine deep.
TEST(HostileWordFile, StyleChainsThatLoopOrRunDeeperThanWordsAreRefused) {
  const struct {
    const char* name;
    std::string styles;
    std::string message;
  } cases[] = {
      {"a style based on itself", BasedStyle("a", "a"), "the style \"a\" is based on itself, which Word does not open"},
      {"a loop of three", BasedStyle("a", "b") + BasedStyle("b", "c") + BasedStyle("c", "a"), "is based on itself (through \""},
      {"11 styles in a chain, root first", StyleChain(11, false), "the style \"s10\" is based on a chain of more than 9 styles"},
      {"11 styles in a chain, leaf first", StyleChain(11, true), "the style \"s10\" is based on a chain of more than 9 styles"},
      {"9,000 styles in a chain, leaf first", StyleChain(9'000, true), "is based on a chain of more than 9 styles"},
      {"more styles than any sheet", Repeated(BasedStyle("a", ""), docmodel::kMostStyles + 1),
       "the style sheet holds more than 10000 styles; docmodel opens at most 10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string message = ReadError(docxtest::Save(folder, "in.docx", docxtest::Package(kPlain, c.styles)));
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// 10,000 styles in chains of ten, Word's deepest: each style's chain is read once.
TEST(HostileWordFile, ManyStylesInChainsAsDeepAsWordsAreRead) {
  std::string styles;
  for (int chain = 0; chain < 1000; ++chain)
    for (int i = 0; i < 10; ++i) {
      const std::string id = "c" + std::to_string(chain) + "s" + std::to_string(i);
      styles += BasedStyle(id, i == 0 ? "" : "c" + std::to_string(chain) + "s" + std::to_string(i - 1),
                           i == 0 ? "<w:rPr><w:sz w:val=\"44\"/></w:rPr>" : "");
    }
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(kPlain, styles)));
  const auto leaf = std::find_if(file.content.styles.begin(), file.content.styles.end(), [](const auto& s) { return s.name == u"c999s9"; });
  ASSERT_NE(leaf, file.content.styles.end());
  EXPECT_EQ(leaf->font.size, 22);
}

// Line ends inside w:t are spaces, as Word shows them, so that what is read can be written back
// (a Word file holds no line feed in its text); a raw control byte is no XML and is refused where
// it stands.
TEST(HostileWordFile, LineEndsInTextReadAsSpacesAndControlBytesAreRefusedWhereTheyStand) {
  const struct {
    const char* name;
    std::string text;
    std::u16string read;
  } cases[] = {
      {"a line feed", "甲\n乙", u"甲 乙"},
      {"a carriage return and line feed", "甲\r\n乙", u"甲 乙"},
      {"a carriage return referenced", "甲&#13;乙", u"甲 乙"},
      {"a line feed referenced", "甲&#xA;乙", u"甲 乙"},
      {"a tab", "甲\t乙", u"甲\t乙"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = docmodel::docx::ReadWordFile(
        docxtest::Save(folder, "in.docx", docxtest::Package("<w:p><w:r><w:t xml:space=\"preserve\">" + c.text + "</w:t></w:r></w:p>")));
    ASSERT_EQ(file.content.paragraphs.size(), 1u);
    EXPECT_EQ(file.content.paragraphs[0].text, c.read);
    EXPECT_NO_THROW(docmodel::docx::WriteWordFile(folder.Path() / "out.docx", file.content, &file));
  }
  ScratchFolder folder;
  const std::string body = "<w:p><w:r><w:t>甲\x01</w:t></w:r></w:p>";
  const std::string main = docxtest::Package(body)["word/document.xml"];
  const std::string message = ReadError(docxtest::Save(folder, "in.docx", docxtest::Package(body)));
  EXPECT_NE(message.find("word/document.xml: malformed XML at byte " + std::to_string(main.find('\x01')) +
                         " (the control character U+0001, which XML does not allow)"),
            std::string::npos)
      << message;
}

// The paragraphs are counted before the part is parsed, under whatever prefix the part gives the
// Word namespace.
TEST(HostileWordFile, MoreParagraphsThanAnyDocumentUnderAnotherPrefixAreRefused) {
  const std::string word = "\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  for (const std::string& prefix : {std::string("ns0:"), std::string()}) {
    SCOPED_TRACE(prefix);
    const std::string declaration = prefix.empty() ? " xmlns=" + word : " xmlns:ns0 = '" + word.substr(1, word.size() - 2) + "'";
    auto parts = docxtest::Package(kPlain);
    parts["word/document.xml"] = "<" + prefix + "document" + declaration + "><" + prefix + "body>" +
                                 Repeated("<" + prefix + "p/>", docmodel::kMostParagraphs + 1) + "</" + prefix + "body></" + prefix + "document>";
    ScratchFolder folder;
    EXPECT_NE(ReadError(docxtest::Save(folder, "in.docx", parts)).find("word/document.xml: more than 100000 paragraphs"), std::string::npos);
  }
}

TEST(HostileWordFile, PackageEntriesThatAreAmbiguousOrPointOutsideAreRefused) {
  const struct {
    const char* name;
    std::string entry;  // written as "word/zzzzzzzz.xml", then renamed to this (same length)
    std::string message;
  } cases[] = {
      {"a second main part", "word/document.xml", "the archive holds two entries named \"word/document.xml\""},
      {"a second main part in another case", "word/Document.xml", "names differ only in case: \"word/document.xml\" and \"word/Document.xml\""},
      {"a part above the package", "../../zzzzzzz.xml", "the entry name \"../../zzzzzzz.xml\" points outside the archive"},
      {"a part below a parent", "word/../../zz.xml", "the entry name \"word/../../zz.xml\" points outside the archive"},
      {"a part at the root", "/tmp/zzzzzzzz.xml", "the entry name \"/tmp/zzzzzzzz.xml\" points outside the archive"},
      {"a part on a drive", "C:\\zzzzzzzzzz.xml", "points outside the archive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string placeholder = "word/zzzzzzzz.xml";
    ASSERT_EQ(c.entry.size(), placeholder.size());
    auto parts = docxtest::Package(kPlain);
    parts[placeholder] = parts["word/document.xml"];
    const std::string path = SaveRenamed(folder, parts, placeholder, c.entry);
    const std::string message = ReadError(path);
    EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// A part that declares entities which multiply ("billion laughs") is refused at its declaration:
// nothing is expanded.
TEST(HostileWordFile, ADocumentTypeDeclarationIsRefusedUnexpanded) {
  ScratchFolder folder;
  auto parts = docxtest::Package(kPlain);
  std::string& main = parts["word/document.xml"];
  main.insert(main.find("<w:document"),
              "<!DOCTYPE w:document [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>");
  main.replace(main.find("甲"), 3, "&c;");
  const std::string path = docxtest::Save(folder, "in.docx", parts);
  const std::string message = ReadError(path);
  EXPECT_EQ(message.rfind(path + ": word/document.xml: malformed XML at byte ", 0), 0u) << message;
  EXPECT_NE(message.find("a document type declaration (<!DOCTYPE>)"), std::string::npos) << message;
}

TEST(HostileWordFile, ABookmarkNameOfMegabytesIsQuotedShort) {
  ScratchFolder folder;
  const std::string name(10 << 20, 'q');
  const std::string body = "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"" + name + " x\"/>" + kRun + "<w:bookmarkEnd w:id=\"0\"/></w:p>";
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(body)));
  docmodel::WordProcessor word;
  try {
    docmodel::OpenContent(word, file.content);
    ADD_FAILURE() << "a name with a space was taken";
  } catch (const std::invalid_argument& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("\"qqqq"), std::string::npos) << message.substr(0, 300);
    EXPECT_NE(message.find("\u2026\" is not a valid bookmark name"), std::string::npos) << message.substr(0, 300);
    EXPECT_LT(message.size(), 200u);
  }
}

}  // namespace
