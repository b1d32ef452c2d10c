// The formatting service over loopback HTTP: a sample formatted as the command line formats it,
// the segment list, the limits and malformed requests answered in JSON naming the cause, and
// concurrent requests each getting its own document.

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>
#include <nlohmann/json.hpp>

#include "RunningService.h"
#include "tests/tools/support/RulingLines.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "unicode/Utf.h"
#include "tools/quorin-format/FormatJob.h"
#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/TextFiles.h"
#include "unicode/Utf.h"

namespace service::testing {
namespace {

using Fields = httplib::MultipartFormDataItems;

// `language`: the request's Accept-Language; English unless a test asks for another.
httplib::Result Post(const RunningService& running, const std::string& path, const Fields& fields,
                     const std::string& language = "en") {
  httplib::Client client("127.0.0.1", running.Port());
  client.set_read_timeout(60, 0);
  httplib::Headers headers;
  if (!language.empty()) headers.emplace("Accept-Language", language);
  return client.Post(path.c_str(), headers, fields);
}

Fields Upload(const std::string& document, const std::string& output = "dump") {
  return {{"file", document, "judgment.txt", "text/plain"}, {"output", output, "", ""}};
}

// What the command line's run gives for `text`: the dump, the service's "dump" output.
std::string DumpOf(const std::string& text) {
  docmodel::docx::WordFile source;
  for (auto& paragraph : docmodel::ParagraphsFromText(text)) source.content.paragraphs.push_back({paragraph, {}, {}, {}, 0});
  const auto job = tools::RunFormatJob(source, std::nullopt, tools::ReadRunParameters({}, {}, {}), docmodel::HostProfile::Word);
  return job.formatted.wordProcessor->Dump(job.formatted.document);
}

std::string LongJudgment(int paragraphs) {
  std::string text = "民事判决书\n";
  for (int i = 0; i < paragraphs; ++i) text += "本院认为，原告的诉讼请求第" + std::to_string(i) + "项成立，应予支持。\n";
  return text + "审判员　赵某\n";
}

TEST(Service, FormatsASampleAsTheCommandLineDoes) {
  const RunningService running;
  const std::string judgment = ExampleText("civil-judgment.txt");

  const auto dump = Post(running, "/format", Upload(judgment));
  ASSERT_TRUE(dump);
  EXPECT_EQ(dump->status, 200) << dump->body;
  EXPECT_EQ(dump->body, DumpOf(judgment));
  EXPECT_EQ(nlohmann::json::parse(dump->get_header_value("X-Quorin-Summary"))["pages"], 8);

  // The Word file it answers, sent back, holds the same formatted document.
  const auto word = Post(running, "/format", {{"file", judgment, "j.txt", ""}});
  ASSERT_TRUE(word);
  ASSERT_EQ(word->status, 200) << word->body;
  EXPECT_TRUE(word->body.starts_with("PK\x03\x04"));
  EXPECT_EQ(word->get_header_value("Content-Disposition"), "attachment; filename=\"formatted.docx\"");
  const auto reread = Post(running, "/segments", {{"file", word->body, "formatted.docx", ""}});
  ASSERT_EQ(reread->status, 200) << reread->body;
  EXPECT_EQ(nlohmann::json::parse(reread->body)["segments"].size(), 56u);

  const auto preview = Post(running, "/format", Upload(judgment, "preview"));
  ASSERT_EQ(preview->status, 200) << preview->body;
  const auto pages = nlohmann::json::parse(preview->body)["pages"];
  ASSERT_EQ(pages.size(), 8u);
  EXPECT_TRUE(pages[0].get<std::string>().starts_with("<svg")) << pages[0];
}

// The service reads an upload as the command line reads a file: GB18030 text (made by iconv here)
// formats as its UTF-8 does, and the summary says how it was read.
TEST(Service, ReadsGb18030TextAndSaysSo) {
  const RunningService running;
  const std::string judgment = ExampleText("ruling.txt");
  const tools::ScratchFolder folder;
  const std::string utf8 = (folder.Path() / "utf8.txt").string(), ansi = (folder.Path() / "ansi.txt").string();
  tools::WriteFileAtomically(utf8, judgment);
  ASSERT_EQ(std::system(("iconv -f UTF-8 -t GB18030 '" + utf8 + "' > '" + ansi + "'").c_str()), 0);
  const auto dump = Post(running, "/format", Upload(tools::ReadTextFile(ansi)));
  ASSERT_TRUE(dump);
  ASSERT_EQ(dump->status, 200) << dump->body;
  EXPECT_EQ(dump->body, DumpOf(judgment));
  const auto warnings = nlohmann::json::parse(dump->get_header_value("X-Quorin-Summary"))["warnings"];
  ASSERT_EQ(warnings.size(), 1u) << warnings;
  EXPECT_TRUE(warnings[0].get<std::string>().starts_with("the uploaded file is not UTF-8 text; read as GB18030")) << warnings;
}

TEST(Service, AnswersTheSegmentListAndTakesItBack) {
  const RunningService running;
  const std::string ruling = ExampleText("ruling.txt");
  const auto answer = Post(running, "/segments", {{"file", ruling, "", ""}});
  ASSERT_EQ(answer->status, 200) << answer->body;
  const auto list = nlohmann::json::parse(answer->body);
  EXPECT_EQ(list["segments"][1]["kind"], "WritName");
  EXPECT_EQ(list["kinds"].size(), 11u) << "the built-in style list's kinds";

  // A corrected kind changes the document; the list as answered gives the automatic result.
  std::string corrected = list["seginfo"];
  corrected.replace(corrected.find("▼WritName▼"), std::string("▼WritName▼").size(), "▼WritContent▼");
  Fields given = Upload(ruling);
  given.push_back({"seginfo", list["seginfo"], "", ""});
  EXPECT_EQ(Post(running, "/format", given)->body, DumpOf(ruling));
  given.back().content = corrected;
  EXPECT_NE(Post(running, "/format", given)->body, DumpOf(ruling));

  // A kind without a style: a note in the request's language, the technical form in the summary.
  std::string unknown = list["seginfo"];
  unknown.replace(unknown.find("▼WritName▼"), std::string("▼WritName▼").size(), "▼Title▼");
  const Fields previewed = {{"file", ruling, "", ""}, {"output", "preview", "", ""}, {"seginfo", unknown, "", ""}};
  const auto chinese = nlohmann::json::parse(Post(running, "/format", previewed, "zh-CN")->body);
  EXPECT_EQ(chinese["notes"][0], "seginfo 第 1 条记录：类别“Title”在样式参数中没有样式，该段落不设样式");
  EXPECT_EQ(chinese["summary"]["warnings"][0],
            "seginfo record 1: kind \"Title\" has no style in the style parameters; its paragraph stays unstyled");
}

// A decision one line from turning: the summary names the page to check, in the language the
// request accepts (Chinese without a preference); a document far from any names none.
TEST(Service, TheSummaryNamesThePageToCheck) {
  const RunningService running;
  const std::string otherinfo = unicode::ToUtf8(tools::ReadParameterFile(std::string(QUORIN_EXAMPLES_DIR) + "/otherinfo-note.txt"));
  const tools::RunParameters parameters = tools::ReadRunParameters({}, {}, std::string(QUORIN_EXAMPLES_DIR) + "/otherinfo-note.txt");
  const int change = tools::testing::FirstChangeOfDecision(
      parameters, [](const tools::RunSummary& summary) { return summary.blankPageNote ? "note" : "none"; });
  ASSERT_GT(change, 0);
  const auto summaryOf = [&](int extra, const std::string& output, const httplib::Headers& headers) {
    Fields fields = Upload(tools::testing::RulingTextWithLines(extra), output);
    fields.push_back({"otherinfo", otherinfo, "", ""});
    httplib::Client client("127.0.0.1", running.Port());
    const auto answer = client.Post("/format", headers, fields);
    EXPECT_EQ(answer->status, 200) << answer->body;
    return nlohmann::json::parse(answer->get_header_value("X-Quorin-Summary"));
  };
  const auto chinese = summaryOf(change - 1, "dump", {});
  ASSERT_EQ(chinese["closeDecisions"].size(), 1u) << chinese;
  const auto& decision = chinese["closeDecisions"][0];
  const std::string page = std::to_string(decision["page"].get<int>());
  EXPECT_EQ(decision["decision"], "blank-page note");
  EXPECT_EQ(decision["lessRoom"], true);
  EXPECT_EQ(decision["message"], "第 " + page + " 页：若 Word 在该页少排一行，“此页无正文”的判断就会不同，请在 Word 中核对该页。");
  const auto english = summaryOf(change - 1, "preview", {{"Accept-Language", "en-US,en;q=0.9"}});
  EXPECT_TRUE(english["closeDecisions"][0]["message"].get<std::string>().starts_with("page " + page + ": if Word fits one line less"))
      << english;
  EXPECT_EQ(summaryOf(change - 5, "dump", {})["closeDecisions"], nlohmann::json::array());
}

TEST(Service, RefusesWithTheCauseNamed) {
  ServiceLimits limits;
  limits.maxBodyBytes = 64 * 1024;
  limits.maxParagraphs = 100;
  const RunningService running(limits);
  const std::string ruling = ExampleText("ruling.txt");
  const struct {
    const char* name;
    std::string path;
    Fields fields;
    int status;
    std::string cause;
    std::string code;
    std::string message;
  } cases[] = {
      {"body too large", "/format", Upload(std::string(100 * 1024, 'a')), 413, "body size", "service.body-size",
       "larger than the limit of 65536"},
      {"too many paragraphs", "/format", Upload(LongJudgment(150)), 422, "paragraph limit", "service.paragraph-limit",
       "the document has 152 paragraphs"},
      {"not text", "/format", Upload("ok\ncaf\xE9\n"), 422, "bad input", "", "the uploaded file is not UTF-8 text (line 2"},
      {"a PDF, known by its bytes", "/format", Upload("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"), 422, "bad input", "",
       "cannot read the uploaded file: a PDF is output only"},
      {"no Word file", "/segments", Upload("PK\x03\x04 broken"), 422, "bad input", "document.unusable",
       "the uploaded file: not a Word document"},
      {"no text", "/format", Upload("\n \n"), 422, "bad input", "input.no-text", "the document holds no text"},
      {"malformed style list", "/format", {{"file", ruling, "", ""}, {"styleinfo", "Judge▼仿宋|16▼0▼0▼", "", ""}}, 422,
       "bad input", "params.malformed", "styleinfo: record 0"},
      {"no file", "/format", {{"output", "dump", "", ""}}, 400, "bad request", "service.no-file", "the form has no file"},
      {"unknown output", "/format", Upload(ruling, "odt"), 400, "bad request", "service.output",
       "output takes docx, pdf, dump or preview"},
      {"unknown field", "/format", {{"file", ruling, "", ""}, {"../../etc/passwd", "x", "", ""}}, 400, "bad request",
       "service.unknown-field", "unknown field"},
      {"misspelt field", "/format", {{"file", ruling, "", ""}, {"styelinfo", "x", "", ""}}, 400, "bad request",
       "service.unknown-field-did-you-mean", "did you mean \"styleinfo\"?"},
      {"unknown address", "/../format", Upload(ruling), 404, "not found", "service.no-address", ""},
  };
  for (const auto& c : cases) {
    const auto answer = Post(running, c.path, c.fields);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->status, c.status) << c.name << ": " << answer->body;
    const auto error = nlohmann::json::parse(answer->body, nullptr, false);
    ASSERT_FALSE(error.is_discarded()) << c.name << ": " << answer->body;
    EXPECT_EQ(error["cause"], c.cause) << c.name;
    if (!c.code.empty()) {
      EXPECT_EQ(error["code"], c.code) << c.name;
    }
    EXPECT_TRUE(error["code"].is_string()) << c.name;
    EXPECT_NE(error["error"].get<std::string>().find(c.message), std::string::npos) << c.name << ": " << error;
  }
  const auto health = httplib::Client("127.0.0.1", running.Port()).Get("/health");
  EXPECT_EQ(nlohmann::json::parse(health->body)["status"], "ok");
}

TEST(Service, AnswersInTheRequestsLanguageChineseWhenItNamesNone) {
  const RunningService running;
  const struct {
    std::string language;
    std::string message;
  } cases[] = {
      {"", "表单中没有文件（字段“file”）"},
      {"zh-CN,zh;q=0.9,en;q=0.8", "表单中没有文件（字段“file”）"},
      {"en-US,en;q=0.9,zh;q=0.5", "the form has no file (the field \"file\")"},
  };
  for (const auto& c : cases) {
    const auto answer = Post(running, "/format", {{"output", "dump", "", ""}}, c.language);
    ASSERT_TRUE(answer) << c.language;
    const auto error = nlohmann::json::parse(answer->body);
    EXPECT_EQ(error["error"], c.message) << c.language;
    EXPECT_EQ(error["code"], "service.no-file") << "the code is the same in every language";
  }
  // The catalogue for the page: by ?lang=, else by Accept-Language.
  httplib::Client client("127.0.0.1", running.Port());
  const auto english = nlohmann::json::parse(client.Get("/messages?lang=en")->body);
  EXPECT_EQ(english["language"], "en");
  EXPECT_EQ(english["messages"]["kind.WritName"], "Document title");
  const auto chinese = nlohmann::json::parse(client.Get("/messages", {{"Accept-Language", "zh-CN"}})->body);
  EXPECT_EQ(chinese["messages"]["kind.WritName"], "文书名称");
}

// A court profile offered by name gives the run of its strings; a string the form gives itself
// replaces the profile's.
TEST(Service, FormatsWithTheProfileNamed) {
  tools::RunParameters court = tools::ReadRunParameters({}, {}, {});
  court.pageinfo.replace(0, 4, u"80");  // the top margin
  const RunningService running({}, {}, {{"court", court}});
  const std::string ruling = ExampleText("ruling.txt");
  EXPECT_EQ(nlohmann::json::parse(httplib::Client("127.0.0.1", running.Port()).Get("/profiles")->body)["profiles"],
            nlohmann::json::array({"court"}));
  const auto named = Post(running, "/format", {{"file", ruling, "", ""}, {"output", "dump", "", ""}, {"profile", "court", "", ""}});
  const auto given = Post(running, "/format", {{"file", ruling, "", ""}, {"output", "dump", "", ""},
                                               {"pageinfo", unicode::ToUtf8(court.pageinfo), "", ""}});
  ASSERT_EQ(named->status, 200) << named->body;
  EXPECT_EQ(named->body, given->body);
  EXPECT_NE(named->body, DumpOf(ruling));
  const auto misspelt = Post(running, "/format", {{"file", ruling, "", ""}, {"profile", "curt", "", ""}});
  EXPECT_EQ(misspelt->status, 400);
  EXPECT_EQ(nlohmann::json::parse(misspelt->body)["code"], "service.unknown-profile-did-you-mean") << misspelt->body;
}

// Forms the HTTP library reads in its own way: a chunked body (whose length nobody gave) beyond the
// limit, a field name holding a NUL byte, more parts than the library keeps.
TEST(Service, BodiesAndFormsBeyondWhatItTakesAreRefusedByName) {
  ServiceLimits limits;
  limits.maxBodyBytes = 200 * 1024;
  const RunningService running(limits);
  const auto part = [](const std::string& name, const std::string& value) {
    return "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  };
  std::string manyParts;
  for (int i = 0; i < 1100; ++i) manyParts += part("output", "dump");
  const std::string upload = part("file", std::string(300 * 1024, 'a'));
  const struct {
    const char* name;
    std::string body;
    bool chunked;
    int status;
    std::string message;
  } cases[] = {
      {"a chunked body beyond the limit", upload + "--b--\r\n", true, 413, "larger than the limit of 204800 bytes"},
      {"a body beyond the limit", upload + "--b--\r\n", false, 413, "larger than the limit of 204800 bytes"},
      {"a NUL in a field name", part(std::string("fi\0le", 5), "x") + "--b--\r\n", false, 400, "a field's name holds a NUL byte"},
      {"1,100 parts", manyParts + "--b--\r\n", false, 400, "the field output is given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Client client("127.0.0.1", running.Port());
    client.set_default_headers({{"Accept-Language", "en"}});
    const std::string type = "multipart/form-data; boundary=b";
    const auto answer = c.chunked ? client.Post("/format",
                                                [&](std::size_t offset, httplib::DataSink& sink) {
                                                  if (offset < c.body.size()) sink.write(c.body.data() + offset, std::min<std::size_t>(4096, c.body.size() - offset));
                                                  else sink.done();
                                                  return true;
                                                },
                                                type)
                                  : client.Post("/format", c.body, type);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status) << answer->body;
    EXPECT_NE(answer->body.find(c.message), std::string::npos) << answer->body;
  }
}

// Busy and time-limit answers in detail: RunGateTest.
TEST(Service, ALongRunIsAnswered503AndStops) {
  ServiceLimits limits;
  limits.timeLimit = std::chrono::milliseconds(1);
  limits.maxRunning = 1;
  const RunningService running(limits);
  const auto late = Post(running, "/format", Upload(LongJudgment(5000)));
  EXPECT_EQ(late->status, 503);
  EXPECT_EQ(nlohmann::json::parse(late->body)["cause"], "time limit") << late->body;
  EXPECT_EQ(late->get_header_value("Retry-After"), "5");
  // The late run stops at its next call of the word processor and gives its place back.
  httplib::Client client("127.0.0.1", running.Port());
  int runs = 1;
  for (int poll = 0; poll < 1000 && runs > 0; ++poll) {
    runs = nlohmann::json::parse(client.Get("/health")->body)["running"];
    if (runs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(runs, 0);
}

TEST(Service, ConcurrentRequestsEachFormatTheirOwnDocument) {
  const RunningService running;
  const char* const samples[] = {"civil-judgment.txt", "appellate-judgment.txt", "ruling.txt", "mediation.txt"};
  // Four clients at once, each on its own connection, each sending every sample in another order.
  std::vector<std::future<std::vector<std::pair<std::string, std::string>>>> clients;
  for (std::size_t client = 0; client < 4; ++client)
    clients.push_back(std::async(std::launch::async, [&, client] {
      httplib::Client connection("127.0.0.1", running.Port());
      connection.set_keep_alive(true);
      std::vector<std::pair<std::string, std::string>> answers;
      for (std::size_t i = 0; i < 4; ++i) {
        const std::string text = ExampleText(samples[(client + i) % 4]);
        const auto answer = connection.Post("/format", Upload(text));
        answers.emplace_back(DumpOf(text), answer ? answer->body : std::string("no answer"));
      }
      return answers;
    }));
  for (auto& client : clients)
    for (const auto& [expected, got] : client.get()) EXPECT_EQ(got, expected);
}

// Files larger than 4 KB refused by the system while the service writes the Word file (the
// process's file size limit): the answer says what went wrong, not where the service works.
TEST(Service, AWriteErrorSaysWhatIsWrongNotWhere) {
  const RunningService running;
  rlimit given{};
  ::getrlimit(RLIMIT_FSIZE, &given);
  const rlimit small{4096, given.rlim_max};
  const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  const auto answer = Post(running, "/format", {{"file", ExampleText("civil-judgment.txt"), "j.txt", ""}});
  ::setrlimit(RLIMIT_FSIZE, &given);
  std::signal(SIGXFSZ, ignored);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 422) << answer->body;
  const std::string message = nlohmann::json::parse(answer->body)["error"];
  EXPECT_TRUE(message.starts_with("cannot write the Word file: ")) << message;
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  EXPECT_EQ(message.find(std::filesystem::temp_directory_path().string()), std::string::npos) << message;
}

TEST(Service, MakesThePdfThroughLibreOffice) {
  const RunningService running;
  const auto answer = Post(running, "/format", Upload(ExampleText("ruling.txt"), "pdf"));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200) << answer->body;
  EXPECT_TRUE(answer->body.starts_with("%PDF-"));
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/pdf");
}

}  // namespace
}  // namespace service::testing
