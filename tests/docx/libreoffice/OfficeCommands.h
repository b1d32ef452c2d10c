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
// `text` without spaces, ideographic spaces, tabs and the breaks PDF text extraction adds.
std::u16string WithoutBlanks(const std::u16string& text);

}  // namespace docxtest
