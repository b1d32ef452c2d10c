// The court's standard by name: the built-in profile is the built-in strings, a profile that
// states only what differs gives the same run as the equivalent strings, and a mistyped key or a
// wrong value is refused by name.

#include <gtest/gtest.h>

#include "ToolRunner.h"
#include "tools/profile/CourtProfile.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "unicode/Utf.h"

namespace tools::testing {
namespace {

// A profile written from docs/profile.md: the body text at 15 points, the top margin at 80 points.
constexpr const char* kSmallerBody = R"({
  // Our court's standard.
  "format": 1,
  "kinds": { "WritContent": { "font": { "size_pt": 15 } } },
  "page": { "margins": { "top_pt": 80 } }
})";

// The same change written into the built-in strings by position.
RunParameters SmallerBodyStrings() {
  RunParameters strings = ReadRunParameters({}, {}, {});
  const auto body = strings.styleinfo.find(u"WritContent▼");
  const auto size = strings.styleinfo.find(u"|16|", body);
  strings.styleinfo.replace(size, 4, u"|15|");
  strings.pageinfo.replace(0, 4, u"80");  // "70.9|70.9|…": the top margin first
  return strings;
}

TEST(CourtProfile, TheBuiltInProfileIsTheBuiltInStrings) {
  const profile::Strings builtIn = BuiltInStrings();
  const profile::Json written = profile::ProfileOfStrings(builtIn);
  const profile::Strings compiled = profile::CompileProfile(written, "built-in");
  EXPECT_EQ(compiled.styleinfo, builtIn.styleinfo);
  EXPECT_EQ(compiled.pageinfo, builtIn.pageinfo);
  EXPECT_EQ(compiled.otherinfo, builtIn.otherinfo);
  EXPECT_EQ(profile::ProfileOfStrings(compiled), written);
  EXPECT_EQ(written["kinds"]["CourtName"]["paragraph"]["alignment"], "centre");
  EXPECT_EQ(written["page"]["headers"]["header_distance_cm"], 3.5);
}

// The reference names every key of a kind and of the page as the built-in profile has it.
TEST(CourtProfile, TheReferenceNamesEveryKey) {
  const std::string reference = ReadFile(std::string(QUORIN_EXAMPLES_DIR) + "/../docs/profile.md");
  const profile::Json builtIn = profile::ProfileOfStrings(BuiltInStrings());
  for (const auto& [section, keys] : builtIn["kinds"]["WritContent"].items())
    for (const auto& [key, value] : keys.items())
      EXPECT_NE(reference.find("`" + (section.starts_with("variant") ? std::string("variant_N") : section) + "." + key + "`"),
                std::string::npos) << section << "." << key;
  for (const auto& [section, keys] : builtIn["page"].items())
    for (const auto& [key, value] : keys.items())
      EXPECT_NE(reference.find("`" + section + "." + key + "`"), std::string::npos) << section << "." << key;
}

TEST(CourtProfile, AProfileOfWhatDiffersGivesTheStringsOfTheToolAndTheBatch) {
  ScratchFolder scratch;
  scratch.Write("court.json", kSmallerBody);
  const RunParameters expected = SmallerBodyStrings();
  const ToolResult strings = scratch.Run({"params", "--profile", "court.json", "--strings"});
  ASSERT_EQ(strings.status, 0) << strings.err;
  EXPECT_EQ(strings.out, unicode::ToUtf8(expected.styleinfo + u"\n" + expected.pageinfo + u"\n" + expected.otherinfo + u"\n"));

  scratch.Write("court.styleinfo", unicode::ToUtf8(expected.styleinfo));
  scratch.Write("court.pageinfo", unicode::ToUtf8(expected.pageinfo));
  const std::string judgment = Example("civil-judgment.txt");
  const ToolResult byName = scratch.Run({judgment, "--profile", "court.json", "--dump"});
  const ToolResult byPosition = scratch.Run({judgment, "--styleinfo", "court.styleinfo", "--pageinfo", "court.pageinfo", "--dump"});
  ASSERT_EQ(byName.status, 0) << byName.err;
  EXPECT_EQ(byName.out, byPosition.out);
  EXPECT_NE(byName.out, scratch.Run({judgment, "--dump"}).out) << "the profile changed the run";

  ASSERT_EQ(scratch.Run({judgment, Example("ruling.txt"), "--profile", "court.json", "-o", "named/"}).status, 0);
  ASSERT_EQ(scratch.Run({judgment, Example("ruling.txt"), "--styleinfo", "court.styleinfo", "--pageinfo", "court.pageinfo",
                         "-o", "positioned/"})
                .status,
            0);
  EXPECT_EQ(ReadFile(scratch / "named/ruling.txt"), ReadFile(scratch / "positioned/ruling.txt"));
}

// A court's profile on its province's: each states what it changes, the nearer one last.
TEST(CourtProfile, AProfileMayStandOnAnotherBesideIt) {
  ScratchFolder scratch;
  scratch.Write("province.json", R"({"format": 1, "kinds": {"WritContent": {"font": {"size_pt": 15}}},
                                     "page": {"margins": {"top_pt": 75}}})");
  scratch.Write("court.json", R"({"format": 1, "base": "province.json", "page": {"margins": {"top_pt": 80}}})");
  const ToolResult strings = scratch.Run({"params", "--profile", "court.json", "--strings"});
  ASSERT_EQ(strings.status, 0) << strings.err;
  const RunParameters expected = SmallerBodyStrings();
  const auto complete = profile::Json::parse(scratch.Run({"params", "--profile", "court.json"}).out);
  EXPECT_EQ(complete["kinds"]["WritContent"]["font"]["size_pt"], 15) << "from the province";
  EXPECT_EQ(complete["page"]["margins"]["top_pt"], 80) << "the court's own";
  EXPECT_EQ(complete["page"]["margins"]["bottom_pt"], 70.9) << "built in";
  EXPECT_EQ(strings.out, unicode::ToUtf8(expected.styleinfo + u"\n" + expected.pageinfo + u"\n" + expected.otherinfo + u"\n"));

  scratch.Write("province.json", R"({"format": 1, "base": "court.json"})");
  const ToolResult cycle = scratch.Run({"params", "--profile", "court.json", "--strings"});
  EXPECT_EQ(cycle.status, 2);
  EXPECT_NE(cycle.err.find("court.json: the base \"province.json\" is based on this profile again"), std::string::npos) << cycle.err;
}

// The bundled profiles compile; the note and fitting one to the placement string beside it.
TEST(CourtProfile, TheBundledProfilesCompile) {
  ScratchFolder scratch;
  const ToolResult fitting = scratch.Run({"params", "--profile", Example("profiles/note-and-fitting.json"), "--strings"});
  ASSERT_EQ(fitting.status, 0) << fitting.err;
  EXPECT_NE(fitting.out.find("\n" + ReadFile(Example("otherinfo-fit.txt"))), std::string::npos) << fitting.out;
  EXPECT_EQ(scratch.Run({"params", "--profile", Example("profiles/court.json"), "--strings"}).status, 0);
}

TEST(CourtProfile, RefusesAMistypedKeyAndAWrongValueByName) {
  const struct {
    const char* profile;
    const char* said;
  } cases[] = {
      {R"({"format": 1, "kinds": {"WritContent": {"font": {"sise_pt": 15}}}})",
       "p.json: unknown key \"kinds.WritContent.font.sise_pt\": did you mean \"kinds.WritContent.font.size_pt\"?"},
      {R"({"format": 1, "page": {"margin": {"top_pt": 80}}})", "p.json: unknown key \"page.margin\": did you mean \"page.margins\"?"},
      {R"({"format": 1, "kinds": {"WritContent": {"font": {"size_pt": "large"}}}})",
       "p.json: \"kinds.WritContent.font.size_pt\" cannot be \"large\": it takes a number"},
      {R"({"format": 1, "kinds": {"Judge": {"paragraph": {"alignment": "middle"}}}})",
       "p.json: \"kinds.Judge.paragraph.alignment\" cannot be \"middle\": it takes one of left, centre, right, justify"},
      {R"({"format": 1, "page": {"headers": {"different_odd_even": 1}}})",
       "p.json: \"page.headers.different_odd_even\" cannot be 1: it takes true or false"},
      {R"({"format": 1, "kinds": {"WritContent": {"font": {"font": "仿宋|GB2312"}}}})",
       "p.json: \"kinds.WritContent.font.font\" cannot hold \"|\" (in \"仿宋|GB2312\")"},
      {R"({"format": 1, "placement": {"blank_page_note": {"first": {"kind": "Judge", "position": "Last"},
           "second": {"kind": "Date", "position": "Last"}, "text": "此页无正文;见下页"}}})",
       "p.json: \"placement.blank_page_note.text\" cannot hold \";\""},
      {R"({"kinds": {}})", "p.json: the format version is missing (\"format\": 1)"},
      {R"({"format": 2})", "p.json: format version 2 cannot be read; this tool reads version 1"},
      {R"({"format": 1, "kinds": {"Seal": {"font": {"size_pt": 12}}}})", "p.json: \"kinds.Seal.font.east_asian_font\" is missing"},
      {R"({"format": 1,)", "p.json is not valid JSON"},
  };
  ScratchFolder scratch;
  for (const auto& c : cases) {
    scratch.Write("p.json", c.profile);
    const ToolResult result = scratch.Run({"params", "--profile", "p.json", "--strings"});
    EXPECT_EQ(result.status, 2) << c.profile;
    EXPECT_NE(result.err.find(c.said), std::string::npos) << c.profile << "\n" << result.err;
  }
  scratch.Write("p.json", cases[0].profile);
  EXPECT_NE(scratch.RunWithLang("zh_CN.UTF-8", {"params", "--profile", "p.json"}).err.find("是否要用“kinds.WritContent.font.size_pt”"),
            std::string::npos);
}

}  // namespace
}  // namespace tools::testing
