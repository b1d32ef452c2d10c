// How the command line is read: values after "=" or as the next word, the last of a repeated
// option, INPUTs in order wherever they stand, and the option named as the user wrote it.

#include <gtest/gtest.h>

#include "tools/quorin-format/Options.h"
#include "tools/quorin-format/ToolError.h"

namespace tools::testing {
namespace {

TEST(Options, ReadsValuesFlagsAndInputs) {
  const Options options = ParseOptions({"a.txt", "--host=wps", "-o", "first/", "b.docx", "--output", "out/", "--jobs=4",
                                        "--dump", "--report", "r.json", "-", "--styleinfo", "s"});
  EXPECT_EQ(options.inputs, (std::vector<std::string>{"a.txt", "b.docx", "-"}));
  EXPECT_EQ(options.input, "a.txt");
  EXPECT_EQ(options.host, docmodel::HostProfile::Wps);
  EXPECT_EQ(options.output, "out/") << "the last of a repeated option, by either name";
  EXPECT_EQ(options.jobs, 4);
  EXPECT_TRUE(options.dump);
  EXPECT_EQ(options.report, "r.json");
  EXPECT_EQ(options.styleinfo, "s");
  EXPECT_FALSE(options.previewDir);
}

// "--" ends the options: a file whose name begins with "-" is an INPUT after it.
TEST(Options, WordsAfterTheEndOfOptionsAreInputs) {
  const Options options = ParseOptions({"a.txt", "--dump", "--", "-x.odt", "--host", "-"});
  EXPECT_EQ(options.inputs, (std::vector<std::string>{"a.txt", "-x.odt", "--host", "-"}));
  EXPECT_TRUE(options.dump);
  EXPECT_EQ(options.host, docmodel::HostProfile::Word);
}

TEST(Options, NamesWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"a.txt", "-o"}, "-o needs a value (see --help)"},
      {{"a.txt", "--output"}, "--output needs a value (see --help)"},
      {{"a.txt", "-x", "b"}, "unknown option -x (see --help)"},
      {{"a.txt", "--jobs", "two"}, "--jobs takes a whole number from 1, not \"two\""},
      {{"--dump"}, "no INPUT document given (see --help)"},
  };
  for (const auto& c : cases) {
    try {
      ParseOptions(c.arguments);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const BadInput& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_TRUE(ParseOptions({"-h"}).help) << "no INPUT needed";
}

}  // namespace
}  // namespace tools::testing
