// quorin-format-serve: the formatting service, which `quorin-format serve` starts with the
// arguments that follow "serve".

#include <string>
#include <vector>

#include "tools/quorin-format/ProgramExit.h"
#include "tools/service/ServeCommand.h"

int main(int argc, char** argv) {
  return tools::ExitStatusOf([&] { return service::RunServeCommand({argv + 1, argv + argc}); });
}
