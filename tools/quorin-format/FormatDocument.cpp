#include "tools/quorin-format/FormatDocument.h"

#include <stdexcept>

#include "automation/AutomationError.h"
#include "control/ControlDispIds.h"
#include "tools/quorin-format/ControlHost.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

using automation::Variant;

std::string DescriptionOf(const std::exception& error) {
  if (auto* automationError = dynamic_cast<const automation::AutomationError*>(&error))
    if (!automationError->Description().empty()) return unicode::ToUtf8(automationError->Description());
  return error.what();
}

}  // namespace

FormattedDocument FormatDocument(docmodel::DocumentContent content, std::u16string seginfo,
                                 const RunParameters& parameters, docmodel::HostProfile host,
                                 std::optional<std::chrono::steady_clock::time_point> deadline,
                                 std::optional<docmodel::RoomAdjustment> room) {
  FormattedDocument result;
  result.wordProcessor = std::make_unique<docmodel::WordProcessor>(host);
  if (deadline) result.wordProcessor->SetDeadline(*deadline);
  // Nobody reads the journal of calls here; recording it would hold every call of the run.
  result.wordProcessor->Journal().SetRecording(false);
  ControlHost control(*result.wordProcessor);
  try {
    control.Control().Call(control::method::kSetWordStyleParams,
                           {Variant::Text(parameters.styleinfo), Variant::Text(parameters.pageinfo),
                            Variant::Text(parameters.otherinfo)});
  } catch (const std::exception& error) {
    throw BadInput(messages::Say("params.malformed", DescriptionOf(error)));
  }
  try {
    result.document = docmodel::OpenContent(*result.wordProcessor, content);
  } catch (const std::invalid_argument& error) {
    throw BadInput(messages::Say("document.unusable", error.what()));
  }
  content = {};
  if (room) result.wordProcessor->AdjustRoom(result.document, room->lines, room->anchor);
  // The segment list is the largest string of a run: it moves into the call, never copied (a
  // braced list would copy it).
  std::vector<Variant> arguments;
  arguments.reserve(5);
  arguments.push_back(result.document.AsArgument());
  arguments.push_back(Variant::Text(std::move(seginfo)));
  for (const auto* text : {&parameters.styleinfo, &parameters.pageinfo, &parameters.otherinfo})
    arguments.push_back(Variant::Text(*text));
  try {
    control.Control().Call(control::method::kSetWordStyle, std::move(arguments));
  } catch (const std::exception& error) {
    throw RunFailed(messages::Say("run.failed", DescriptionOf(error)));
  }
  result.messages = control.Messages();
  return result;
}

FormattedDocument FormatDocument(const std::vector<std::u16string>& paragraphs, std::u16string seginfo,
                                 const RunParameters& parameters, docmodel::HostProfile host) {
  docmodel::DocumentContent content;
  for (const auto& text : paragraphs) content.paragraphs.push_back({.text = text});
  return FormatDocument(std::move(content), std::move(seginfo), parameters, host);
}

}  // namespace tools
