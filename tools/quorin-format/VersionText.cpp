#include "tools/quorin-format/VersionText.h"

#include "control/ControlDispIds.h"
#include "control/Identity.h"
#include "control/SampleRun.h"
#include "params/BuiltinParameters.h"
#include "tools/quorin-format/ControlHost.h"
#include "tools/quorin-format/ToolPlacementRules.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

constexpr std::size_t kClassIdLength = 36;  // a GUID without braces

}  // namespace

// GetCtrlGuid answers the control's version immediately followed by its class identifier.
// GetVersion answers after its sample run, here on the sample document in docmodel.
std::string VersionText() {
  docmodel::WordProcessor wordProcessor;
  wordProcessor.MapPath(std::u16string(control::sample::kDocumentPath), params::SampleParagraphs());
  ControlHost host(wordProcessor);
  const std::string answer = unicode::ToUtf8(host.Control().Call<std::u16string>(control::method::kGetCtrlGuid, {}));
  const std::string reported = unicode::ToUtf8(host.Control().Call<std::u16string>(control::method::kGetVersion, {}));
  const std::size_t split = answer.size() > kClassIdLength ? answer.size() - kClassIdLength : 0;
  const std::string module = unicode::ToUtf8(control::identity::kModuleVersion);
  return "quorin-format " + module + "\n" + "module " + unicode::ToUtf8(control::identity::kModuleFileName) + " " +
         module + "\n" + "control version " + answer.substr(0, split) + ", class {" + answer.substr(split) + "}\n" +
         "GetCtrlGuid: " + answer + "\n" + "GetVersion: " + reported + "\n" +
         "default placement rules (without --otherinfo): " + unicode::ToUtf8(ToolPlacementRules()) + "\n";
}

}  // namespace tools
