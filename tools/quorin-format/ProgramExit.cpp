#include "tools/quorin-format/ProgramExit.h"

#include <exception>
#include <iostream>
#include <string>

#include "files/FileError.h"
#include "tools/messages/Catalogue.h"
#include "tools/quorin-format/Interruption.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

// One line in the reader's language, whatever the message holds.
void Fail(const std::exception& error) {
  std::string line = messages::Text(messages::Say("tool.failed", messages::TextOf(error)));
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::cerr << line << '\n';
}

}  // namespace

int ExitStatusOf(const std::function<int()>& program) {
  try {
    return program();
  } catch (const Stopped&) {
    const int signal = StopSignal();
    std::cerr << messages::Text(messages::Say("tool.failed", messages::Text(messages::Say("run.stopped", SignalName(signal)))))
              << '\n';
    return 128 + signal;  // as the shell reports a process the signal ended
  } catch (const BadInput& error) {
    Fail(error);
    return kExitBadInput;
  } catch (const files::FileError& error) {  // a file the tool cannot read or write
    Fail(error);
    return kExitBadInput;
  } catch (const std::exception& error) {
    Fail(error);
    return kExitRunFailed;
  }
}

}  // namespace tools
