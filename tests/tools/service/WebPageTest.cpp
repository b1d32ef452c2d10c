// The clerk's page in headless Chromium, driven as a clerk uses it: upload a judgment, see its
// paragraphs and pages, correct one kind and see the pages change, download the Word file.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "RunningService.h"
#include "WebDriver.h"
#include "tools/quorin-format/ParameterFiles.h"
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

// A judgment of about 60 paragraphs: the ruling with its reasoning made longer.
std::string SixtyParagraphs() {
  std::string text = ExampleText("ruling.txt");
  const auto reasons = text.find("本院认为");
  std::string more;
  for (int i = 1; i <= 42; ++i) more += "经审查，第" + std::to_string(i) + "项证据与本案事实相符，本院予以确认。\n";
  return text.insert(reasons == std::string::npos ? text.size() : reasons, more);
}

// True when the element `css` lies wholly inside the window.
constexpr const char* kInView = R"(const r = document.querySelector(arguments[0] || '%s').getBoundingClientRect();
  return r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight && r.right <= window.innerWidth && r.height > 0;)";

bool InView(WebDriver& browser, const std::string& css) {
  std::string script = kInView;
  script.replace(script.find("%s"), 2, css);
  return browser.Execute(script) == true;
}

std::string Focused(WebDriver& browser) {
  return browser.Execute("const e = document.activeElement; return e.id || e.className || e.tagName;");
}

TEST(WebPage, AChineseBrowserSeesThePageKindsAndMessagesInChinese) {
  if (!WebDriver::Available()) GTEST_SKIP() << "chromium and chromedriver are not installed";
  tools::RunParameters court = tools::ReadRunParameters({}, {}, {});
  court.pageinfo.replace(0, 4, u"80");  // a wider top margin
  // A style list without the title's kind: the title is left unstyled, which the page notes.
  tools::RunParameters untitled = court;
  const auto title = untitled.styleinfo.find(u"WritName▼");
  untitled.styleinfo.erase(title, untitled.styleinfo.find(u"▲", title) + 1 - title);
  const RunningService running({}, {}, {{"court", court}, {"untitled", untitled}});
  const tools::ScratchFolder folder;
  const auto judgment = folder.Path() / "ruling.txt";
  std::ofstream(judgment, std::ios::binary) << ExampleText("ruling.txt");
  const auto broken = folder.Path() / "broken.docx";
  std::ofstream(broken, std::ios::binary) << "PK\x03\x04 broken";

  WebDriver browser(folder.Path(), "zh-CN");
  browser.Open(running.Url() + "/");
  browser.WaitFor("return document.body.dataset.ready === '1'", "the page's words");
  EXPECT_EQ(browser.Execute("return document.documentElement.lang"), "zh-CN");
  EXPECT_EQ(browser.Execute("return document.querySelector('h1').textContent"), "判决书排版");
  EXPECT_EQ(browser.Execute("return document.getElementById('download-docx').textContent"), "下载 Word 文件（.docx）");

  browser.SendKeys(browser.Find("#file"), judgment.string());
  browser.WaitFor("return document.body.dataset.previews === '1'", "the first preview");
  // Kinds by their Chinese names; the values stay the identifiers.
  EXPECT_EQ(browser.Execute("const o = document.querySelector('#segments tr:nth-child(2) select').selectedOptions[0];"
                            "return o.value + ' ' + o.textContent"),
            "WritName 文书名称");
  EXPECT_TRUE(browser.Execute("return document.getElementById('status').textContent.startsWith('已排版 ruling.txt')") == true)
      << browser.Execute("return document.getElementById('status').textContent");

  // The court's profile by name: the pages change.
  EXPECT_EQ(browser.Execute("return document.getElementById('profile-choice').hidden"), false);
  EXPECT_EQ(browser.Execute("return document.querySelector('#profile option:first-child').textContent"), "内置标准");
  const auto builtInPages = browser.Execute("return document.getElementById('pages').innerHTML");
  browser.Click(browser.Find("#profile option[value='court']"));
  browser.WaitFor("return document.body.dataset.previews === '2'", "the preview with the court's profile");
  EXPECT_NE(browser.Execute("return document.getElementById('pages').innerHTML"), builtInPages);

  browser.Click(browser.Find("#profile option[value='untitled']"));
  browser.WaitFor("return document.body.dataset.previews === '3'", "the preview without a title style");
  EXPECT_EQ(browser.Execute("return document.getElementById('status').classList.contains('error')"), false)
      << "a note is no failure";
  const std::string note = browser.Execute("const n = document.querySelector('#status .note'); return n ? n.textContent : ''");
  EXPECT_NE(note.find("类别“WritName”在样式参数中没有样式"), std::string::npos) << note;

  browser.SendKeys(browser.Find("#file"), broken.string());
  browser.WaitFor("return document.getElementById('status').classList.contains('error')", "the refusal");
  EXPECT_TRUE(browser.Execute("return document.getElementById('status').textContent.startsWith('无法读取 broken.docx：这份 Word 文件无法使用')") == true)
      << browser.Execute("return document.getElementById('status').textContent");

  // The switch speaks English, and is remembered.
  browser.Click(browser.Find("#language"));
  browser.WaitFor("return document.documentElement.lang === 'en'", "English");
  EXPECT_EQ(browser.Execute("return document.querySelector('h1').textContent"), "Judgment formatting");
}

TEST(WebPage, At1366x768EverythingIsInViewAndReachedByKeyboard) {
  if (!WebDriver::Available()) GTEST_SKIP() << "chromium and chromedriver are not installed";
  const RunningService running;
  const tools::ScratchFolder folder;
  const auto judgment = folder.Path() / "long.txt";
  std::ofstream(judgment, std::ios::binary) << SixtyParagraphs();

  WebDriver browser(folder.Path(), "zh-CN");
  browser.Open(running.Url() + "/");
  browser.WaitFor("return document.body.dataset.ready === '1'", "the page's words");
  EXPECT_EQ(browser.Execute("return window.innerWidth"), 1366);
  // The window's page area: what a maximised browser on a 768-pixel screen leaves.
  EXPECT_GE(browser.Execute("return window.innerHeight").get<int>(), 600);

  // The chooser takes every format the service reads.
  const std::string accept = browser.Execute("return document.getElementById('file').accept");
  for (const char* format : {".docx", ".doc", ".wps", ".rtf", ".odt", ".txt"})
    EXPECT_NE(accept.find(std::string(format) + ","), std::string::npos) << format << " in " << accept;

  // Tab from the top reaches the language switch, the chooser and the word processor, in that order.
  browser.Execute("document.activeElement.blur(); return true");
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    browser.PressKeys("\uE004");
    order.push_back(Focused(browser));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"language", "file", "host"}));

  browser.SendKeys(browser.Find("#file"), judgment.string());
  browser.WaitFor("return document.body.dataset.previews === '1'", "the first preview");
  const int rows = browser.Execute("return document.querySelectorAll('#segments tr').length");
  EXPECT_GE(rows, 55);
  for (const char* css : {"#download-docx", "#download-pdf", "#status", "#pages .page"}) EXPECT_TRUE(InView(browser, css)) << css;

  // After the host come the downloads, then the kinds row by row.
  browser.Execute("document.getElementById('host').focus(); return true");
  order.clear();
  for (int i = 0; i < 4; ++i) {
    browser.PressKeys("\uE004");
    order.push_back(Focused(browser));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"download-docx", "download-pdf", "kind", "kind"}));

  // The last paragraph's kind, scrolled to in its panel, is in view with the buttons and status.
  browser.Execute("document.querySelector('#segments tr:last-child select').focus(); return true");
  EXPECT_TRUE(InView(browser, "#segments tr:last-child select"));
  EXPECT_TRUE(InView(browser, ".segments thead th")) << "the table's head stays above its rows";
  for (const char* css : {"#download-docx", "#status"}) EXPECT_TRUE(InView(browser, css)) << css << " after scrolling";

  // A page picture opens large by key and closes by Escape.
  browser.Execute("document.querySelector('#pages .page').focus(); return true");
  browser.PressKeys("\uE007");
  browser.WaitFor("return document.getElementById('enlarged').open", "the enlarged page");
  EXPECT_GE(browser.Execute("return document.querySelector('#enlarged-page svg').getBoundingClientRect().height / "
                            "document.querySelector('#pages .page svg').getBoundingClientRect().height").get<double>(),
            1.2);
  EXPECT_TRUE(InView(browser, "#enlarged-page svg"));
  EXPECT_EQ(Focused(browser), "close-enlarged");
  browser.PressKeys("\uE00C");
  browser.WaitFor("return !document.getElementById('enlarged').open", "the enlarged page to close");

  // After a download the status says so, still in view.
  browser.Click(browser.Find("#download-docx"));
  browser.WaitFor("return document.getElementById('status').textContent.startsWith('已下载')", "the download");
  EXPECT_TRUE(InView(browser, "#status"));
}

}  // namespace
}  // namespace service::testing
