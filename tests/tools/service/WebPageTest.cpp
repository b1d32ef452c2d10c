// The clerk's page in headless Chromium, driven as a clerk uses it: upload a judgment, see its
// paragraphs and pages, correct one kind and see the pages change, download the Word file.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "RunningService.h"
#include "WebDriver.h"
#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/TextFiles.h"

namespace service::testing {
namespace {

TEST(WebPage, UploadCorrectPreviewDownload) {
  if (!WebDriver::Available()) GTEST_SKIP() << "chromium and chromedriver are not installed";
  const RunningService running;
  const tools::ScratchFolder folder;
  const auto judgment = folder.Path() / "ruling.txt";
  std::ofstream(judgment, std::ios::binary) << ExampleText("ruling.txt");
  std::filesystem::create_directory(folder.Path() / "downloads");

  WebDriver browser(folder.Path() / "downloads");
  browser.Open(running.Url() + "/");
  browser.SendKeys(browser.Find("#file"), judgment.string());
  browser.WaitFor("return document.body.dataset.previews === '1'", "the first preview");
  EXPECT_EQ(browser.Execute("return document.querySelectorAll('#segments tr').length"), 19) << "one row per paragraph";
  EXPECT_EQ(browser.Execute("return document.querySelector('#segments tr:nth-child(2) select').value"), "WritName");
  const auto pagesBefore = browser.Execute("return document.getElementById('pages').innerHTML");
  EXPECT_EQ(browser.Execute("return document.querySelectorAll('#pages svg').length"), 2);

  // The title read as body text: another style, so the pages change.
  browser.Click(browser.Find("#segments tr:nth-child(2) select option[value='WritContent']"));
  browser.WaitFor("return document.body.dataset.previews === '2'", "the corrected preview");
  EXPECT_NE(browser.Execute("return document.getElementById('pages').innerHTML"), pagesBefore);

  browser.Click(browser.Find("#download-docx"));
  browser.WaitFor("return document.getElementById('status').textContent.startsWith('Downloaded')", "the download");
  const auto downloaded = folder.Path() / "downloads" / "ruling-formatted.docx";
  for (int i = 0; i < 100 && !std::filesystem::exists(downloaded); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(std::filesystem::exists(downloaded));
  EXPECT_TRUE(tools::ReadTextFile(downloaded.string()).starts_with("PK\x03\x04"));
}

}  // namespace
}  // namespace service::testing
