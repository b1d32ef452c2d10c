#include "OfficeCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace docxtest {

bool OnPath(const std::string& program) { return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0; }

std::string Output(const std::string& command, const tools::testing::ScratchFolder& folder) {
  const std::string out = folder / ".out";
  EXPECT_EQ(std::system((command + " >" + out + " 2>&1").c_str()), 0) << command << "\n" << tools::testing::ReadFile(out);
  return tools::testing::ReadFile(out);
}

std::u16string WithoutBlanks(const std::u16string& text) {
  std::u16string kept;
  for (char16_t c : text)
    if (c != u' ' && c != u'\u3000' && c != u'\t' && c != u'\v' && c != u'\f') kept += c;
  return kept;
}

}  // namespace docxtest
