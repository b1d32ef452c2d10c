#include "OfficeCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace docxtest {

bool OnPath(const std::string& program) { return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0; }

std::string Output(const std::string& command, const tools::testing::ScratchFolder& folder) {
  const std::string out = folder / ".out";
  EXPECT_EQ(std::system((command + " >" + out + " 2>&1").c_str()), 0) << command << "\n" << tools::testing::ReadFile(out);
  return tools::testing::ReadFile(out);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
  ::setenv(name, value.c_str(), 1);
}
ScopedEnvironment::~ScopedEnvironment() { ::unsetenv(name_); }

std::string FakeOffice(const tools::testing::ScratchFolder& folder, const std::string& body) {
  const std::string path = folder.Write("fake-soffice", "#!/bin/sh\n" + body + "\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

std::u16string WithoutBlanks(const std::u16string& text) {
  std::u16string kept;
  for (char16_t c : text)
    if (c != u' ' && c != u'\u3000' && c != u'\t' && c != u'\v' && c != u'\f') kept += c;
  return kept;
}

}  // namespace docxtest
