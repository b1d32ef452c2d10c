#include "tools/quorin-format/PdfExport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/quorin-format/PrivateFolder.h"

namespace tools {
namespace {

// Starts `arguments` in a process group of its own, its output discarded; gives its id.
pid_t Start(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {  // only async-signal-safe calls until exec
    ::setpgid(0, 0);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  if (child < 0) throw PdfExportFailed("cannot start LibreOffice (soffice) for the PDF");
  return child;
}

// The exit status, or nothing when the time ran out (the group is then killed).
std::optional<int> Wait(pid_t child, std::chrono::milliseconds timeLimit) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::filesystem::path ConvertToPdf(const std::filesystem::path& docx, const std::filesystem::path& folder,
                                   std::chrono::milliseconds timeLimit) {
  const PrivateFolder profile;
  const pid_t child = Start({"soffice", "-env:UserInstallation=file://" + profile.Path().string(), "--headless",
                             "--norestore", "--convert-to", "pdf", "--outdir", folder.string(), docx.string()});
  const auto status = Wait(child, timeLimit);
  if (!status)
    throw PdfExportFailed("LibreOffice took longer than " + std::to_string(timeLimit.count() / 1000) +
                          " s to make the PDF");
  if (*status == 127) throw PdfExportFailed("cannot make the PDF: LibreOffice (soffice) is not installed");
  std::filesystem::path pdf = folder / docx.filename().replace_extension(".pdf");
  if (*status != 0 || !std::filesystem::exists(pdf))
    throw PdfExportFailed("LibreOffice could not make the PDF (exit status " + std::to_string(*status) + ")");
  return pdf;
}

}  // namespace tools
