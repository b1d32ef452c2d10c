// Feeds one replaced part of an otherwise valid Word file to the reader, and what it reads through
// a whole formatting run, the writer and the reader again.
//
// Input: a first line naming the part ("document", "styles", "settings" or "footer"; anything else
// is taken as "document"), then the part's bytes. The package around it has a main part of three
// paragraphs, styles, settings and a footer with a page number.
//
// Reading must succeed or fail with DocxError; a document that docmodel opens is formatted with
// SetWordStyle, which may fail only with an automation exception; a formatted document must be
// written (or refused with DocxError) and read back with the paragraph count the run left.
// Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "automation/AutomationError.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/Package.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/WordProcessor.h"
#include "params/BuiltinParameters.h"
#include "tests/control/ControlHost.h"
#include "unicode/Utf.h"

namespace {

using automation::Variant;
using docmodel::docx::DocxError;

void Require(bool condition) {
  if (!condition) std::abort();
}

const std::string kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
const std::string kRelationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

docmodel::docx::Parts BasePackage() {
  return {
      {"[Content_Types].xml",
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/word/document.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
      {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"" + kRelationship + "officeDocument\" Target=\"word/document.xml\"/>"
                      "</Relationships>"},
      {"word/_rels/document.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + kRelationship + "styles\" Target=\"styles.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"" + kRelationship + "footer\" Target=\"footer1.xml\"/>"
       "<Relationship Id=\"rId3\" Type=\"" + kRelationship + "settings\" Target=\"settings.xml\"/></Relationships>"},
      {"word/document.xml", "<w:document " + kW + "><w:body>"
                            "<w:p><w:r><w:t>北京市朝阳区人民法院</w:t></w:r></w:p>"
                            "<w:p><w:r><w:t>民事裁定书</w:t></w:r></w:p>"
                            "<w:p><w:r><w:t>准许原告韩某撤诉。</w:t></w:r></w:p>"
                            "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/></w:sectPr>"
                            "</w:body></w:document>"},
      {"word/styles.xml", "<w:styles " + kW + "><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
                          "<w:name w:val=\"Normal\"/></w:style></w:styles>"},
      {"word/settings.xml", "<w:settings " + kW + "><w:evenAndOddHeaders/></w:settings>"},
      {"word/footer1.xml", "<w:ftr " + kW + "><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                           "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p></w:ftr>"},
  };
}

std::string PartOf(std::string_view name) {
  if (name == "styles") return "word/styles.xml";
  if (name == "settings") return "word/settings.xml";
  if (name == "footer") return "word/footer1.xml";
  return "word/document.xml";
}

// One record per paragraph, body text kept as it is.
std::u16string SegmentList(const docmodel::DocumentContent& content) {
  std::u16string list;
  for (std::size_t k = 0; k < content.paragraphs.size(); ++k) {
    if (k > 0) list += u"▲";
    const std::u16string& text = content.paragraphs[k].text;
    list += unicode::FromUtf8(std::to_string(k)) + u"▼" + text + u"▼WritContent▼" + text + u"▼0▼";
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  auto parts = BasePackage();
  parts[PartOf(input.substr(0, lineEnd))] = std::string(input.substr(std::min(lineEnd + 1, input.size())));
  docmodel::docx::WritePackage("fuzz-in.docx", parts);

  docmodel::docx::WordFile file;
  try {
    file = docmodel::docx::ReadWordFile("fuzz-in.docx");
  } catch (const DocxError&) {
    return 0;  // refused with a message
  }
  docmodel::WordProcessor word;
  automation::AutomationObject document;
  try {
    document = docmodel::OpenContent(word, file.content);
  } catch (const std::invalid_argument&) {
    return 0;  // content docmodel cannot open, named
  }
  control::test::ControlHost host;
  try {
    host.CallByName(u"SetWordStyle", {document.AsArgument(), Variant::Text(SegmentList(file.content)),
                                      Variant::Text(params::DefaultStyleList()), Variant::Text(params::DefaultPageList()),
                                      Variant::Text(params::SamplePlacementRules())});
  } catch (const automation::AutomationError& error) {
    Require(!error.Description().empty());
    return 0;
  }
  const int paragraphs = word.View(document).ParagraphCount();
  try {
    docmodel::docx::WriteWordFile("fuzz-out.docx", docmodel::ContentOf(word, document), &file);
  } catch (const DocxError&) {
    return 0;  // text a Word file cannot hold
  }
  const auto again = docmodel::docx::ReadWordFile("fuzz-out.docx");
  Require(static_cast<int>(again.content.paragraphs.size()) == paragraphs);
  return 0;
}
