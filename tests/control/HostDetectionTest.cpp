#include <gtest/gtest.h>

#include <string>

#include "ControlHost.h"
#include "control/ControlDispIds.h"

namespace control::test {
namespace {

using automation::Variant;

const std::u16string kWordAppPath = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\winword.exe\\";
const std::u16string kWpsAppPath = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wps.exe\\";
const std::u16string kWpsCommon = u"SOFTWARE\\KingSoft\\Office\\6.0\\Common\\";
const std::u16string kWpsCommonWow64 = u"SOFTWARE\\Wow6432Node\\KingSoft\\Office\\6.0\\Common\\";

std::u16string InstallRoot(std::u16string_view version) {
  return u"SOFTWARE\\Microsoft\\Office\\" + std::u16string(version) + u"\\Word\\InstallRoot\\";
}

std::u16string GetGuid(ControlHost& host) { return host.ctrl.Call<std::u16string>(method::kGetGuid, {}); }
std::u16string GetDocAppVersion(ControlHost& host) {
  return host.ctrl.Call<std::u16string>(method::kGetDocAppVersion, {});
}

TEST(GetGuid, NamesTheRegisteredWordProcessors) {
  struct Case {
    bool word, wps;
    std::u16string expected;
  };
  for (const auto& c : {Case{true, true, u"word;wps"}, Case{true, false, u"word"}, Case{false, true, u"wps"},
                        Case{false, false, u""}}) {
    ControlHost host;
    if (c.word) host.registry.AddKey(kWordAppPath);
    if (c.wps) host.registry.AddKey(kWpsAppPath);
    EXPECT_EQ(GetGuid(host), c.expected);
    EXPECT_EQ(host.registry.OpenKeys(), 0);
  }
}

struct VersionCase {
  const char* name;
  std::vector<std::pair<std::u16string, std::u16string>> wordPaths;  // version, install path
  std::vector<std::pair<std::u16string, std::u16string>> wpsKeys;    // key, "Version" (empty: no value)
  std::u16string expected;
};

TEST(GetDocAppVersion, CombinesTheWordAndWpsProbes) {
  const VersionCase cases[] = {
      {"nothing installed", {}, {}, u""},
      {"latest recognised Word wins", {{u"11.0", u"C:\\Office11\\"}, {u"12.0", u"C:\\Office12\\"}}, {}, u"12.0"},
      {"Word and WPS", {{u"11.0", u"C:\\Office11\\"}, {u"12.0", u"C:\\Office12\\"}}, {{kWpsCommon, u"6.0.1234"}},
       u"12.0;6.0.1234"},
      {"install path in a WPS folder, any case", {{u"12.0", u"C:\\Office12\\"}, {u"14.0", u"D:\\Kingsoft\\WpS Office\\"}},
       {}, u"12.0"},
      {"only the WPS path", {{u"14.0", u"C:\\wps\\"}}, {}, u""},
      {"later Word versions are not recognised", {{u"15.0", u"C:\\Office15\\"}}, {}, u""},
      {"WPS only under Wow6432Node", {}, {{kWpsCommonWow64, u"6.0.2"}}, u"6.0.2"},
      {"KingSoft key without Version stops the WPS probe", {}, {{kWpsCommon, u""}, {kWpsCommonWow64, u"6.0.2"}}, u""},
      {"KingSoft key preferred", {}, {{kWpsCommon, u"6.0.1"}, {kWpsCommonWow64, u"6.0.2"}}, u"6.0.1"},
  };
  for (const auto& c : cases) {
    ControlHost host;
    for (const auto& [version, path] : c.wordPaths) host.registry.SetValue(InstallRoot(version), u"Path", path);
    for (const auto& [key, version] : c.wpsKeys) {
      if (version.empty()) {
        host.registry.AddKey(key);
      } else {
        host.registry.SetValue(key, u"Version", version);
      }
    }
    EXPECT_EQ(GetDocAppVersion(host), c.expected) << c.name;
    EXPECT_EQ(host.registry.OpenKeys(), 0) << c.name;
  }
}

TEST(GetDocAppVersion, AnInstallRootWithoutPathLeavesAnEarlierVersion) {
  ControlHost host;
  host.registry.SetValue(InstallRoot(u"11.0"), u"Path", u"C:\\Office11\\");
  host.registry.AddKey(InstallRoot(u"12.0"));
  EXPECT_EQ(GetDocAppVersion(host), u"11.0");
  // Every probe key was opened, and closed again.
  EXPECT_EQ(host.registry.OpenedPaths().size(), 2u);
  EXPECT_EQ(host.registry.OpenKeys(), 0);
}

TEST(HostDetection, NoRegistryMeansNothingInstalled) {
  automation::AutomationObject bare(automation::MakeDispatch<CQuorinFormatCtrl>(PlatformServices{}));
  EXPECT_EQ(bare.Call<std::u16string>(method::kGetGuid, {}), u"");
  EXPECT_EQ(bare.Call<std::u16string>(method::kGetDocAppVersion, {}), u"");
}

}  // namespace
}  // namespace control::test
