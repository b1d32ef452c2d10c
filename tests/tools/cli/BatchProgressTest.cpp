// What a person sees during a batch: on a terminal one progress line redrawn in place, each
// failure on a line of its own above it, and a summary that replaces it; elsewhere no progress.

#include <gtest/gtest.h>

#include <sstream>

#include "tools/quorin-format/BatchProgress.h"

namespace tools::testing {
namespace {

std::vector<BatchRecord> Records() {
  BatchRecord good, bad;
  good.input = "a.txt";
  good.status = BatchStatus::Formatted;
  bad.input = "b.docx";
  bad.status = BatchStatus::BadInput;
  bad.error = "not a Word document\n(zip)";
  return {good, bad};
}

TEST(BatchProgress, RedrawsOneLineOnATerminalOnly) {
  for (const bool terminal : {true, false}) {
    std::ostringstream out;
    BatchProgressLine line(out, 2, terminal);
    const auto records = Records();
    for (const auto& record : records) line.Finished(record);
    line.Summary(records);
    const std::string text = out.str();
    EXPECT_NE(text.find("quorin-format: b.docx: not a Word document (zip)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("quorin-format: formatted 1 of 2 files (1 failed) in "), std::string::npos) << text;
    if (terminal) {
      EXPECT_NE(text.find("\r\x1b[Kquorin-format: 1/2 files, 0 failed, "), std::string::npos) << text;
      EXPECT_NE(text.find("(zip)\nquorin-format: 2/2 files, 1 failed, "), std::string::npos) << text;
      EXPECT_TRUE(text.ends_with(" files/s)\n")) << text;
    } else {
      EXPECT_EQ(text.find('\r'), std::string::npos) << text;
      EXPECT_EQ(text.find("/2 files"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace tools::testing
