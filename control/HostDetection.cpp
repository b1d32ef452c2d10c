// The members that tell the host which word processors are installed: GetGuid and
// GetDocAppVersion, read from the registry. Every key opened is closed when its holder goes.

#include <array>
#include <memory>

#include "control/CQuorinFormatCtrl.h"
#include "unicode/AsciiCase.h"

namespace control {

namespace {

constexpr std::u16string_view kWordAppPath = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\winword.exe\\";
constexpr std::u16string_view kWpsAppPath = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wps.exe\\";
constexpr std::array<std::u16string_view, 3> kWordVersions = {u"11.0", u"12.0", u"14.0"};
constexpr std::u16string_view kWpsCommon = u"SOFTWARE\\KingSoft\\Office\\6.0\\Common\\";
constexpr std::u16string_view kWpsCommonWow64 = u"SOFTWARE\\Wow6432Node\\KingSoft\\Office\\6.0\\Common\\";

std::unique_ptr<RegistryKey> OpenKey(Registry* registry, std::u16string_view path) {
  return registry == nullptr ? nullptr : registry->OpenKey(path);
}

std::u16string WordInstallRoot(std::u16string_view version) {
  return u"SOFTWARE\\Microsoft\\Office\\" + std::u16string(version) + u"\\Word\\InstallRoot\\";
}

// A Word registration whose install path lies in a WPS folder is WPS's, not Word's.
bool LiesInWpsFolder(std::u16string_view path) { return unicode::AsciiLowerCase(path).find(u"wps") != std::u16string::npos; }

void AppendListed(std::u16string& list, std::u16string_view item) {
  if (!list.empty()) list += u";";
  list += item;
}

}  // namespace

std::u16string CQuorinFormatCtrl::GetGuid() const {
  std::u16string result;
  if (OpenKey(services_.registry, kWordAppPath)) result = u"word";
  if (OpenKey(services_.registry, kWpsAppPath)) AppendListed(result, u"wps");
  return result;
}

std::u16string CQuorinFormatCtrl::GetDocAppVersion() const {
  std::u16string result;
  for (const auto version : kWordVersions) {
    const auto key = OpenKey(services_.registry, WordInstallRoot(version));
    if (!key) continue;
    const auto path = key->ReadText(u"Path");
    if (path && !LiesInWpsFolder(*path)) result = version;
  }
  auto wps = OpenKey(services_.registry, kWpsCommon);
  if (!wps) wps = OpenKey(services_.registry, kWpsCommonWow64);
  if (wps) {
    if (const auto version = wps->ReadText(u"Version")) AppendListed(result, *version);
  }
  return result;
}

}  // namespace control
