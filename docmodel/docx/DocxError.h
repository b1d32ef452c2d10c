#pragma once
// The one failure of loading or saving a Word file: the message names the file and what is wrong
// (unreadable package, malformed part, content docmodel cannot keep).

#include <stdexcept>
#include <string>

namespace docmodel::docx {

class DocxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace docmodel::docx
