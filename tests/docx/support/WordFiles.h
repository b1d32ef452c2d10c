#pragma once
// Word files built by tests: a package around a body of XML, content written and read back, and
// the bundled samples formatted as a user formats them.

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "ToolRunner.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/objects/DocumentImport.h"
#include "tools/quorin-format/FormatDocument.h"

namespace docxtest {

// A package whose main part holds `body` (the children of w:body) and whose styles part holds
// `styles` (children of w:styles); `extra` parts are added as they are.
docmodel::docx::Parts Package(const std::string& body, const std::string& styles = "",
                              const docmodel::docx::Parts& extra = {});
// Writes `parts` as `name` in `folder` and gives its path.
std::string Save(const tools::testing::ScratchFolder& folder, const std::string& name, const docmodel::docx::Parts& parts);

// The element as XML, printed by pugixml: an outside parser's reading of what the writer wrote.
std::string XmlOf(pugi::xml_node element);

// `content` written as a Word file and read back.
docmodel::DocumentContent RoundTrip(const docmodel::DocumentContent& content);

// A bundled sample formatted by the control in `host`, as the tool does without options.
tools::FormattedDocument FormatSample(const docmodel::docx::WordFile& file,
                                      docmodel::HostProfile host = docmodel::HostProfile::Word);
inline constexpr const char* kSamples[] = {"civil-judgment", "appellate-judgment", "ruling", "mediation"};

}  // namespace docxtest
