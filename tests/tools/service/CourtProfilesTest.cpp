// The profiles `serve --profile-dir` offers: each NAME.json by NAME, compiled when the service
// starts, so that a broken one stops the start with its name.

#include <gtest/gtest.h>

#include <fstream>

#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/service/CourtProfiles.h"

namespace service::testing {
namespace {

TEST(CourtProfiles, OffersEachJsonFileByNameAndRefusesABrokenOne) {
  const tools::ScratchFolder folder;
  std::ofstream(folder.Path() / "court.json") << R"({"format": 1, "page": {"margins": {"top_pt": 80}}})";
  std::ofstream(folder.Path() / "notes.txt") << "not a profile";
  const CourtProfiles profiles = ReadProfileFolder(folder.Path().string());
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_TRUE(profiles.at("court").pageinfo.starts_with(u"80|70.9|"));

  std::ofstream(folder.Path() / "broken.json") << R"({"format": 1, "page": {"margins": {"top": 80}}})";
  try {
    ReadProfileFolder(folder.Path().string());
    FAIL() << "a broken profile was offered";
  } catch (const tools::BadInput& error) {
    EXPECT_NE(std::string(error.what()).find("broken.json: unknown key \"page.margins.top\": did you mean \"page.margins.top_pt\"?"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace service::testing
