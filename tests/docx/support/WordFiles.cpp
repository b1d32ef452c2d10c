#include "WordFiles.h"

#include <sstream>

#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace docxtest {

docmodel::docx::Parts Package(const std::string& body, const std::string& styles, const docmodel::docx::Parts& extra) {
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                        "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"";
  docmodel::docx::Parts parts = {
      {"[Content_Types].xml",
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
       "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
       "</Types>"},
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
       "</Relationships>"},
      {"word/_rels/document.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>"
       "</Relationships>"},
      {"word/document.xml", "<w:document " + w + "><w:body>" + body + "</w:body></w:document>"},
      {"word/styles.xml", "<w:styles " + w + ">" + styles + "</w:styles>"},
  };
  for (const auto& [name, bytes] : extra) parts[name] = bytes;
  return parts;
}

std::string Save(const tools::testing::ScratchFolder& folder, const std::string& name, const docmodel::docx::Parts& parts) {
  const std::string path = folder / name;
  docmodel::docx::WritePackage(path, parts);
  return path;
}

std::string XmlOf(pugi::xml_node element) {
  std::ostringstream out;
  element.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

docmodel::DocumentContent RoundTrip(const docmodel::DocumentContent& content) {
  tools::testing::ScratchFolder folder;
  docmodel::docx::WriteWordFile(folder / "round.docx", content);
  return docmodel::docx::ReadWordFile(folder / "round.docx").content;
}

tools::FormattedDocument FormatSample(const docmodel::docx::WordFile& file, docmodel::HostProfile host) {
  const auto parameters = tools::ReadRunParameters({}, {}, {});
  return tools::FormatDocument(file.content, tools::PlanSegments(tools::ParagraphTexts(file.content), std::nullopt, parameters.otherinfo).seginfo,
                               parameters, host);
}

}  // namespace docxtest
