// The one safe writer: the target changes only on Commit, and nothing is left beside it otherwise.

#include "files/OutputFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/FileError.h"

namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("quorin-output-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  std::filesystem::path folder_;
};

TEST_F(OutputFileTest, TheTargetChangesOnlyOnCommit) {
  files::ReplaceFile(Path("out.txt"), "earlier");
  {
    files::OutputFile file(Path("out.txt"));
    file.Write("half a ");
    EXPECT_EQ(Read("out.txt"), "earlier");
    file.Write("document");
    file.Commit();
  }
  EXPECT_EQ(Read("out.txt"), "half a document");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(OutputFileTest, OneNeverCommittedLeavesTheTargetAndNothingElse) {
  files::ReplaceFile(Path("out.txt"), "earlier");
  {
    files::OutputFile file(Path("out.txt"));
    file.Write("lost");
  }
  EXPECT_EQ(Read("out.txt"), "earlier");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

// A header filled in once what follows it is written, as a zip entry's sizes are.
TEST_F(OutputFileTest, WritingOverEarlierBytesLeavesTheNextWriteAtTheEnd) {
  files::OutputFile file(Path("out.bin"));
  file.Write("size=?? data");
  file.WriteAt(5, "12");
  file.Write(" more");
  file.WriteAt(0, "S");
  file.Commit();
  EXPECT_EQ(Read("out.bin"), "Size=12 data more");
}

TEST_F(OutputFileTest, AMissingFolderIsNamedAndNotMade) {
  try {
    files::ReplaceFile(Path("missing/out.txt"), "text");
    FAIL() << "wrote into a missing folder";
  } catch (const files::FileError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot write " + Path("missing/out.txt") + ": the folder " + Path("missing") + " does not exist");
  }
  EXPECT_TRUE(Names().empty());
}

#ifndef _WIN32
// A target that stands for a stream (/dev/stdout is a link to /proc/self/fd/1) or a FIFO is written
// into, never replaced by a regular file.
TEST_F(OutputFileTest, AStreamOrAFifoIsWrittenIntoNotReplaced) {
  files::ReplaceFile(Path("sink.txt"), "earlier, longer text");
  const int sink = ::open(Path("sink.txt").c_str(), O_WRONLY);
  ASSERT_GE(sink, 0);
  std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(sink), folder_ / "stdout");
  files::ReplaceFile(Path("stdout"), "判决书");
  ::close(sink);
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "stdout"));
  EXPECT_EQ(Read("sink.txt"), "判决书");

  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(folder_ / "fifo", std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  files::ReplaceFile(Path("fifo"), "裁定书");
  reader.join();
  EXPECT_EQ(received, "裁定书");
  EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "fifo"));
  EXPECT_EQ(Names().size(), 3u) << "nothing staged is left beside them";
}

TEST_F(OutputFileTest, AFolderIsRefused) {
  std::filesystem::create_directory(folder_ / "folder");
  EXPECT_THROW(files::OutputFile(Path("folder")), files::FileError);
}
#endif

}  // namespace
