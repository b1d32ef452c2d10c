#pragma once
// What the LibreOffice tests share: finding the programs, running one and reading its output,
// and comparing text the way PDF text extraction leaves it.

#include <string>

#include "ToolRunner.h"

namespace docxtest {

// Whether `program` is on PATH.
bool OnPath(const std::string& program);
// What `command` printed (standard output and error); a failing exit status fails the test.
std::string Output(const std::string& command, const tools::testing::ScratchFolder& folder);
// Sets an environment variable for the tool runs of one test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
};

// A stand-in for LibreOffice: a shell script with `body`, in `folder`.
std::string FakeOffice(const tools::testing::ScratchFolder& folder, const std::string& body);

// `text` without spaces, ideographic spaces, tabs and the breaks PDF text extraction adds.
std::u16string WithoutBlanks(const std::u16string& text);

}  // namespace docxtest
