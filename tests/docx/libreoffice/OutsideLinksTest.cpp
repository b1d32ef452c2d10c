// LibreOffice made to fetch nothing: a picture linked to a URL in an .odt read, or in a Word file
// written as PDF, sends no request to a listener on loopback, with a network namespace and
// without one (where containers forbid them the settings and the unlinked copy must hold alone);
// and the copy LibreOffice converts keeps the package's own parts while losing every outside link.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "OfficeCommands.h"
#include "WordFiles.h"
#include "docmodel/docx/Package.h"
#include "tools/quorin-format/OfficeLinks.h"

namespace {

using tools::testing::ScratchFolder;

// A TCP listener on a free loopback port that counts the connections it is offered.
class LoopbackListener {
 public:
  LoopbackListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 64) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      ADD_FAILURE() << "no loopback listener";
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] {
      while (!stopping_) {
        pollfd waiting{socket_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        if (const int connection = ::accept(socket_, nullptr, nullptr); connection >= 0) {
          ++connections_;
          ::close(connection);
        }
      }
    });
  }
  ~LoopbackListener() {
    stopping_ = true;
    accepting_.join();
    ::close(socket_);
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  std::string Url(const std::string& name) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + name; }
  int Connections() const { return connections_; }

 private:
  int socket_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::thread accepting_;
};

// QUORIN_SOFFICE_NETWORK set to `value` (unset for none) for the tool runs of one scope.
class ScopedNetworkSetting {
 public:
  explicit ScopedNetworkSetting(const char* value) {
    if (value) ::setenv("QUORIN_SOFFICE_NETWORK", value, 1);
  }
  ~ScopedNetworkSetting() { ::unsetenv("QUORIN_SOFFICE_NETWORK"); }
  ScopedNetworkSetting(const ScopedNetworkSetting&) = delete;
  ScopedNetworkSetting& operator=(const ScopedNetworkSetting&) = delete;
};

const std::string kOdfNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.2\"";

// An .odt of a judgment's first lines, a picture in the second linked to `url`, a hyperlink to it
// in the third.
docmodel::docx::Parts LinkedOdt(const std::string& url) {
  return {{"mimetype", "application/vnd.oasis.opendocument.text"},
          {"META-INF/manifest.xml",
           "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
           "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
           "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/></manifest:manifest>"},
          {"content.xml", "<office:document-content" + kOdfNamespaces + "><office:body><office:text><text:p>民事判决书</text:p>"
                          "<text:p><draw:frame draw:name=\"i\" svg:width=\"2cm\" svg:height=\"2cm\" text:anchor-type=\"as-char\">"
                          "<draw:image xlink:href=\"" + url + "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                          "</draw:frame>本院认为</text:p><text:p><text:a xlink:type=\"simple\" xlink:href=\"" + url + "\">链接</text:a> "
                          "<text:span>甲</text:span> <text:span>乙</text:span></text:p></office:text></office:body></office:document-content>"}};
}

// A Word file whose second paragraph holds a picture linked to `url` and a field that includes it.
docmodel::docx::Parts LinkedDocx(const std::string& url) {
  const std::string picture =
      "<w:r><w:drawing><wp:inline><wp:extent cx=\"914400\" cy=\"914400\"/><wp:docPr id=\"1\" name=\"p\"/>"
      "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr><pic:cNvPr id=\"1\" name=\"p\"/><pic:cNvPicPr/></pic:nvPicPr>"
      "<pic:blipFill><a:blip r:link=\"rId9\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
      "<a:ext cx=\"914400\" cy=\"914400\"/></a:xfrm><a:prstGeom prst=\"rect\"/></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
  const std::string field = "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> includepic</w:instrText></w:r>"
                            "<w:r><w:instrText>ture \"" + url + "\" \\d</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                            "<w:r><w:t>图</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  auto parts = docxtest::Package("<w:p><w:r><w:t>民事判决书</w:t></w:r></w:p><w:p>" + picture + field + "<w:r><w:t>本院认为</w:t></w:r></w:p>");
  std::string& relationships = parts["word/_rels/document.xml.rels"];
  relationships.insert(relationships.rfind("</Relationships>"),
                       "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                       "Target=\"" + url + "\" TargetMode=\"External\"/>");
  return parts;
}

std::string PartOf(const std::string& package, const std::string& name) { return docmodel::docx::ReadPackage(package).at(name); }

TEST(OutsideLinks, TheCopyLibreOfficeConvertsHasNoneAndKeepsTheRest) {
  ScratchFolder folder;
  const std::string url = "http://127.0.0.1:9/x.png";
  const auto odt = tools::WithoutOutsideLinks(docxtest::Save(folder, "in.odt", LinkedOdt(url)), folder / "odt");
  const std::string content = PartOf(odt.string(), "content.xml");
  EXPECT_EQ(content.find("<draw:image xlink:href"), std::string::npos) << content;
  EXPECT_NE(content.find("<text:a xlink:type=\"simple\" xlink:href=\"" + url + "\">"), std::string::npos) << "a hyperlink stays";
  EXPECT_NE(content.find("</text:a> <text:span>甲</text:span> <text:span>"), std::string::npos) << "spaces between spans stay";

  auto linked = LinkedDocx(url);
  const std::string seal = std::string("\x89PNG\r\n\x1a\n\0\0", 10) + "../../etc/passwd http://x";
  linked["word/media/seal.png"] = seal;
  const auto docx = tools::WithoutOutsideLinks(docxtest::Save(folder, "in.docx", linked), folder / "docx");
  EXPECT_EQ(PartOf(docx.string(), "word/_rels/document.xml.rels").find(url), std::string::npos);
  const std::string main = PartOf(docx.string(), "word/document.xml");
  EXPECT_EQ(main.find("includepic"), std::string::npos) << "a field code split over runs is emptied";
  EXPECT_NE(main.find("<w:t>图</w:t>"), std::string::npos) << "its result stays";
  EXPECT_EQ(PartOf(docx.string(), "word/media/seal.png"), seal) << "a part other than XML is copied as it is";
}

TEST(OutsideLinks, LibreOfficeFetchesNothingAWordFileOrAnOdtLinksTo) {
  if (!docxtest::OnPath("soffice")) GTEST_SKIP() << "soffice is not installed (Debian: libreoffice-writer-nogui)";
  const LoopbackListener listener;
  ScratchFolder folder;
  const std::string odt = docxtest::Save(folder, "linked.odt", LinkedOdt(listener.Url("odt.png")));
  const std::string docx = docxtest::Save(folder, "linked.docx", LinkedDocx(listener.Url("docx.png")));
  for (const char* network : {static_cast<const char*>(nullptr), "shared"}) {
    SCOPED_TRACE(network ? "without a network namespace" : "in a network namespace where allowed");
    const ScopedNetworkSetting setting(network);
    const auto read = folder.Run({odt, "-o", "from-odt.docx"});
    EXPECT_EQ(read.status, 0) << read.err;
    const auto written = folder.Run({docx, "-o", "linked.pdf"});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(listener.Connections(), 0);
  }
}

}  // namespace
