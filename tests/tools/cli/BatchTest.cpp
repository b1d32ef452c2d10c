// Many files in one command: every file formatted as a single run formats it, one JSON record per
// input in input order, a bad file reported without stopping the others, folders walked, and
// commands a batch cannot serve refused before anything is written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ToolRunner.h"
#include "WordSamples.h"

namespace tools::testing {
namespace {

const char* const kSamples[] = {"civil-judgment.txt", "appellate-judgment.txt", "ruling.txt", "mediation.txt"};

TEST(Batch, FormatsEverySampleAndReportsTheBrokenOne) {
  ScratchFolder scratch;
  scratch.Write("broken.docx", "PK\x03\x04 no zip behind this");
  std::vector<std::string> arguments;
  for (const char* sample : kSamples) arguments.push_back(Example(sample));
  arguments.insert(arguments.begin() + 2, "broken.docx");  // a bad file amid the good ones
  for (const char* word : {"-o", "out/", "--jobs", "4", "--report", "out/report.json"}) arguments.push_back(word);

  const ToolResult result = scratch.Run(arguments);
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("quorin-format: broken.docx: not a Word document"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("quorin-format: quorin-format"), std::string::npos) << "one prefix a line: " << result.err;
  EXPECT_NE(result.err.find("formatted 4 of 5 files (1 failed)"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find('\r'), std::string::npos) << "no progress line when standard error is no terminal";

  const auto report = nlohmann::json::parse(ReadFile(scratch / "out/report.json"));
  ASSERT_EQ(report.size(), arguments.size() - 6);
  for (std::size_t i = 0; i < report.size(); ++i) EXPECT_EQ(report[i]["input"], arguments[i]) << "input order";
  const auto& broken = report[2];
  EXPECT_EQ(broken["status"], "bad input");
  EXPECT_NE(broken["error"].get<std::string>().find("not a zip package"), std::string::npos) << broken;
  EXPECT_TRUE(broken["pages"].is_null());
  EXPECT_FALSE(std::filesystem::exists(scratch / "out/broken.docx"));
  // The report is written even when no file made the output folder.
  EXPECT_EQ(scratch.Run({"broken.docx", "-o", "none/", "--report", "none/report.json"}).status, 2);
  EXPECT_EQ(nlohmann::json::parse(ReadFile(scratch / "none/report.json")).size(), 1u);

  for (const char* sample : kSamples) {
    ASSERT_EQ(scratch.Run({Example(sample), "-o", std::string("single-") + sample}).status, 0) << sample;
    EXPECT_EQ(ReadFile(scratch / (std::string("out/") + sample)), ReadFile(scratch / (std::string("single-") + sample)))
        << sample << " formatted in the batch as on its own";
  }
  const auto& civil = report[0];
  EXPECT_EQ(civil["status"], "formatted");
  EXPECT_EQ(civil["pages"], 8);
  EXPECT_EQ(civil["paragraphs"], 56);
  EXPECT_TRUE(civil["error"].is_null());
}

// A clerk reads why a file was not formatted in the environment's language; the report keeps the
// technical English form.
TEST(Batch, SaysWhyAFileFailedInTheReadersLanguage) {
  ScratchFolder scratch;
  scratch.Write("broken.docx", "PK\x03\x04 no zip behind this");
  const ToolResult chinese =
      scratch.RunWithLang("zh_CN.UTF-8", {Example("ruling.txt"), "broken.docx", "-o", "out/", "--report", "out/report.json"});
  EXPECT_EQ(chinese.status, 2);
  EXPECT_NE(chinese.err.find("quorin-format：broken.docx：这份 Word 文件无法使用"), std::string::npos) << chinese.err;
  const auto report = nlohmann::json::parse(ReadFile(scratch / "out/report.json"));
  EXPECT_NE(report[1]["error"].get<std::string>().find("not a zip package"), std::string::npos) << report[1];
}

TEST(Batch, ReportsTheNoteAndTheFitting) {
  ScratchFolder scratch;
  const struct {
    const char* otherinfo;
    bool note;
    nlohmann::json tightening;
  } cases[] = {{"otherinfo-note.txt", true, nlohmann::json::array()},
               {"otherinfo-fit.txt", false, {"date lines", "margins"}}};
  for (const auto& c : cases) {
    const ToolResult result = scratch.Run({Example("appellate-judgment.txt"), "--otherinfo", Example(c.otherinfo), "-o",
                                           "out/", "--report", "report.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto record = nlohmann::json::parse(ReadFile(scratch / "report.json")).at(0);
    EXPECT_EQ(record["blankPageNote"], c.note) << c.otherinfo;
    EXPECT_EQ(record["tightening"], c.tightening) << c.otherinfo;
  }
}

TEST(Batch, StrictRefusesOnlyTheFilesWithAKindWithoutStyle) {
  ScratchFolder scratch;
  // The built-in style list without its last record, Attach: the civil judgment's attachments
  // have no style, the ruling has none.
  const std::string styles = scratch.Run({"params", "styleinfo"}).out;
  ASSERT_NE(styles.find("▲Attach▼"), std::string::npos);
  scratch.Write("no-attach.styleinfo", styles.substr(0, styles.find("▲Attach▼")));
  const std::vector<std::string> inputs = {Example("civil-judgment.txt"), Example("ruling.txt")};
  for (const bool strict : {false, true}) {
    std::vector<std::string> arguments = inputs;
    for (const char* word : {"--styleinfo", "no-attach.styleinfo", "-o", "out/", "--report", "report.json"})
      arguments.push_back(word);
    if (strict) arguments.push_back("--strict");
    const ToolResult result = scratch.Run(arguments);
    EXPECT_EQ(result.status, strict ? 2 : 0) << result.err;
    const auto report = nlohmann::json::parse(ReadFile(scratch / "report.json"));
    EXPECT_EQ(report[0]["status"], strict ? "bad input" : "formatted");
    const std::string told = strict ? report[0]["error"].get<std::string>() : report[0]["warnings"][0].get<std::string>();
    EXPECT_NE(told.find("Attach"), std::string::npos) << told;
    EXPECT_EQ(told.starts_with("--strict: "), strict) << told;
    EXPECT_EQ(report[1]["status"], "formatted");
    EXPECT_EQ(report[1]["warnings"].size(), 0u);
  }
}

TEST(Batch, FolderInputKeepsItsLayout) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path() / "cases/2024");
  std::filesystem::create_directories(scratch.Path() / "cases/.drafts");
  const std::string ruling = ReadFile(Example("ruling.txt"));
  scratch.Write("cases/a.txt", ruling);
  scratch.Write("cases/2024/b.TXT", ruling);
  scratch.Write("cases/notes.md", "not a document");
  scratch.Write("cases/.drafts/c.txt", ruling);

  for (int run = 0; run < 2; ++run) {  // the second run does not take the first one's results
    const ToolResult result = scratch.Run({"cases", "-o", "cases/out/", "--jobs", "2", "--report", "report.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(scratch.Files("cases/out"), (std::vector<std::string>{"2024", "a.txt"}));
    EXPECT_EQ(scratch.Files("cases/out/2024"), (std::vector<std::string>{"b.TXT"}));
    const auto report = nlohmann::json::parse(ReadFile(scratch / "report.json"));
    ASSERT_EQ(report.size(), 3u) << "every file of the folder is listed";
    EXPECT_EQ(report[2]["input"], "cases/notes.md");
    EXPECT_EQ(report[2]["status"], "skipped");
  }
}

// Every file of a folder is in the report with what became of it; what is no judgment is skipped,
// not "formatted", and a file whose bytes belie its name is refused or read as what it is.
TEST(Batch, EveryInputIsAccountedFor) {
  ScratchFolder scratch;
  const WordSamples samples(scratch);
  std::filesystem::create_directories(scratch.Path() / "in");
  scratch.Write("in/a.txt", ReadFile(Example("ruling.txt")));
  scratch.Write("in/b.docm", samples.macros);
  scratch.Write("in/c.doc", "not a doc");
  scratch.Write("in/d.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  scratch.Write("in/e.txt", samples.word);  // a Word file under a text file's name
  const ToolResult result = scratch.Run({"in", "-o", "out/", "--report", "report.json"});
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("formatted 2 of 5 files (1 failed, 2 skipped)"), std::string::npos) << result.err;
  const auto report = nlohmann::json::parse(ReadFile(scratch / "report.json"));
  const struct {
    const char* status;
    const char* told;  // in "error", or in "notes" for a formatted file
  } expected[] = {{"formatted", ""},
                  {"skipped", "a Word file with macros (.docm) is not a judgment file"},
                  {"bad input", "it is named as a Word 97-2003/WPS (.doc, .wps) file, but its bytes are not one"},
                  {"skipped", "a PDF is output only"},
                  {"formatted", "is named as a .txt file but is a Word (.docx) file"}};
  ASSERT_EQ(report.size(), std::size(expected));
  for (std::size_t i = 0; i < report.size(); ++i) {
    SCOPED_TRACE(report[i].dump());
    EXPECT_EQ(report[i]["status"], expected[i].status);
    const bool formatted = report[i]["status"] == "formatted";
    const std::string told = formatted ? report[i]["notes"].dump() : report[i]["error"].get<std::string>();
    EXPECT_NE(told.find(expected[i].told), std::string::npos);
    EXPECT_EQ(std::filesystem::exists(scratch / report[i]["output"].get<std::string>()), formatted);
  }
  EXPECT_EQ(scratch.Files("out"), (std::vector<std::string>{"a.txt", "e.txt"}));
}

// --to gives every output its format and extension; --skip-existing keeps an output newer than
// its input and formats the rest.
TEST(Batch, ToFormatAndSkipExisting) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path() / "in");
  scratch.Write("in/a.txt", ReadFile(Example("ruling.txt")));
  scratch.Write("in/b.txt", ReadFile(Example("mediation.txt")));
  const ToolResult first = scratch.Run({"in", "-o", "out/", "--to", "docx"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(scratch.Files("out"), (std::vector<std::string>{"a.docx", "b.docx"}));
  EXPECT_TRUE(ReadFile(scratch / "out/a.docx").starts_with("PK\x03\x04"));

  // b.txt changed after its output was written; a.txt did not.
  const auto outputTime = std::filesystem::last_write_time(scratch / "out/b.docx");
  std::filesystem::last_write_time(scratch / "in/b.txt", outputTime + std::chrono::seconds(5));
  std::filesystem::last_write_time(scratch / "in/a.txt", outputTime - std::chrono::seconds(5));
  std::filesystem::last_write_time(scratch / "out/a.docx", outputTime);
  const ToolResult again = scratch.Run({"in", "-o", "out/", "--to", "docx", "--skip-existing", "--report", "report.json"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.err.find("formatted 1 of 2 files (1 kept)"), std::string::npos) << again.err;
  const auto report = nlohmann::json::parse(ReadFile(scratch / "report.json"));
  EXPECT_EQ(report[0]["status"], "kept");
  EXPECT_EQ(report[0]["error"], "out/a.docx is newer than its input; kept");
  EXPECT_EQ(report[1]["status"], "formatted");
  EXPECT_NE(std::filesystem::last_write_time(scratch / "out/b.docx"), outputTime) << "written again";
  EXPECT_EQ(std::filesystem::last_write_time(scratch / "out/a.docx"), outputTime);
}

// The report replaces no file the batch reads or writes: refused before any work, the file as it was.
TEST(Batch, AReportOverAFileItReadsOrWritesIsRefused) {
  ScratchFolder scratch;
  const std::string judgment = ReadFile(Example("ruling.txt"));
  scratch.Write("a.txt", judgment);
  scratch.Write("court.styleinfo", "");
  const struct {
    const char* name;
    std::string report;
    std::string message;
  } cases[] = {
      {"an INPUT", "a.txt", "--report a.txt is the INPUT a.txt; the report would replace it"},
      {"an INPUT by another name", "./out/../a.txt", "is the INPUT a.txt"},
      {"an output", "out/a.txt", "--report out/a.txt is where a.txt is written"},
      {"a parameter file", "court.styleinfo", "--report court.styleinfo is the parameter file court.styleinfo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolResult result = scratch.Run({"a.txt", "-o", "out/", "--styleinfo", "court.styleinfo", "--report", c.report});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(scratch / "a.txt"), judgment);
    EXPECT_EQ(ReadFile(scratch / "court.styleinfo"), "");
  }
}

TEST(Batch, RefusesWhatItCannotServe) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path() / "x");
  std::filesystem::create_directories(scratch.Path() / "y");
  scratch.Write("x/same.txt", ReadFile(Example("ruling.txt")));
  scratch.Write("y/same.txt", ReadFile(Example("ruling.txt")));
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"x/same.txt", "y/same.txt", "-o", "out/"}, "x/same.txt and y/same.txt would both be written to out/same.txt"},
      {{"x/same.txt", "y/same.txt"}, "several INPUTs need -o FOLDER/"},
      {{"x", "y", "-o", "out"}, "-o out: a batch writes into a folder"},
      {{"x", "--seginfo", "x/same.txt", "-o", "out/"}, "--seginfo gives the list of one document"},
      {{"x", "--dump", "-o", "out/"}, "--dump, --preview and --show-segments take one INPUT"},
      {{"x", "-o", "x/"}, "OUTPUT x/same.txt is the INPUT document"},
      {{"x", "-o", "out/", "--jobs", "0"}, "--jobs takes a whole number from 1, not \"0\""},
  };
  for (const auto& c : cases) {
    const ToolResult result = scratch.Run(c.arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_TRUE(result.err.starts_with("quorin-format: " + c.message)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out")) << c.message;
  }
}

}  // namespace
}  // namespace tools::testing
