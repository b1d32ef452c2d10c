// The clerk hears what the run did beside what it was asked: tracked changes it accepted (how many
// insertions and deletions) and list numbers that went with the style it replaced; on the command
// line in the clerk's language, and in the batch report.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WordFiles.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

const std::string kNumbered =
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Item\"><w:name w:val=\"Item\"/><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:style>";
const std::string kNumbering =
    "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:abstractNum w:abstractNumId=\"0\">"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"chineseCounting\"/><w:lvlText w:val=\"%1、\"/></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";
const std::string kRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" Target=\"numbering.xml\"/>"
    "</Relationships>";

std::string Para(const char* text, const char* style = "Normal", const char* own = "") {
  return std::string("<w:p><w:pPr><w:pStyle w:val=\"") + style + "\"/>" + own + "</w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::string Insertion(int id, const char* text) {
  return "<w:ins w:id=\"" + std::to_string(id) + "\" w:author=\"审判员\"><w:r><w:t>" + text + "</w:t></w:r></w:ins>";
}

// Three tracked changes, and two paragraphs numbered by their style (a third numbered by its own
// list, which keeps its number).
Parts Judgment() {
  const std::string changed = "<w:p><w:r><w:t>原告</w:t></w:r>" + Insertion(1, "张某") + Insertion(2, "、李某") +
                              "<w:del w:id=\"3\" w:author=\"审判员\"><w:r><w:delText>王某</w:delText></w:r></w:del><w:r><w:t>诉称</w:t></w:r></w:p>";
  return docxtest::Package(Para("民事判决书") + changed + Para("判决如下：") + Para("驳回原告的诉讼请求；", "Item") + Para("案件受理费由原告负担。", "Item") +
                               Para("本判决为终审判决。", "Item", "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>"),
                           kNumbered, {{"word/_rels/document.xml.rels", kRelationships}, {"word/numbering.xml", kNumbering}});
}

TEST(RunNotes, TheClerkHearsOfAcceptedChangesAndDroppedNumbers) {
  const struct {
    const char* lang;
    const char* revisions;
    const char* numbers;
  } cases[] = {
      {"zh_CN.UTF-8", "已接受文件中的修订：插入 2 处，删除 1 处", "2 个段落换用新样式后不再有原样式给的编号（Word 也是如此）"},
      {"en_US.UTF-8", "accepted the file's tracked changes: 2 insertions, 1 deletions",
       "2 paragraphs lost the list numbers their old style gave them when restyled (as in Word)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    ScratchFolder folder;
    docxtest::Save(folder, "in.docx", Judgment());
    const auto run = folder.RunWithLang(c.lang, {"in.docx", "-o", "out.docx"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(std::string("quorin-format: ") + c.revisions + "\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(std::string("quorin-format: ") + c.numbers + "\n"), std::string::npos) << run.err;
  }
}

TEST(RunNotes, TheBatchReportNamesThemAndAFileWithoutSaysNothing) {
  ScratchFolder folder;
  docxtest::Save(folder, "changed.docx", Judgment());
  docxtest::Save(folder, "plain.docx", docxtest::Package(Para("民事判决书") + Para("本院认为"), kNumbered));
  const auto run = folder.RunWithLang("zh_CN.UTF-8", {"changed.docx", "plain.docx", "-o", "out/", "--report", "report.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::vector<std::string>> warnings;
  for (const auto& record : nlohmann::json::parse(tools::testing::ReadFile(folder / "report.json")))
    warnings[record.at("input").get<std::string>()] = record.at("warnings").get<std::vector<std::string>>();
  EXPECT_EQ(warnings.at("changed.docx"), (std::vector<std::string>{"已接受文件中的修订：插入 2 处，删除 1 处", "2 个段落换用新样式后不再有原样式给的编号（Word 也是如此）"}));
  EXPECT_EQ(warnings.at("plain.docx"), std::vector<std::string>{});
}

}  // namespace
