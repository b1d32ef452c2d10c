// The tool's output goes through a temporary file of its own beside the target: a link someone
// planted there is not followed, files that only look like temporary ones are neither reused nor
// removed, and an output never committed leaves nothing behind.

#include "tools/quorin-format/TextFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ToolRunner.h"
#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/TextFiles.h"

namespace tools::testing {
namespace {

TEST(OutputFile, NeverFollowsReusesOrRemovesWhatLiesBesideTheTarget) {
  ScratchFolder scratch;
  const std::string victim = scratch.Write("victim.txt", "someone else's file\n");
  docmodel::WordProcessor word;
  const auto document = word.OpenDocument({u"本院认为"});
  for (const std::string name : {"out.txt", "out.docx"}) {
    SCOPED_TRACE(name);
    // The names earlier versions wrote to: a link to the victim, and a user's own file.
    std::filesystem::create_symlink(victim, scratch / (name + ".part-" + std::to_string(::getpid())));
    scratch.Write(name + ".part", "a user's file\n");

    SaveDocument(scratch / name, word, document);

    EXPECT_FALSE(std::filesystem::is_symlink(scratch / name));
    EXPECT_NE(ReadFile(scratch / name).find(name.ends_with(".txt") ? "本院认为" : "word/document.xml"), std::string::npos);
    EXPECT_EQ(ReadFile(victim), "someone else's file\n");
    EXPECT_EQ(ReadFile(scratch / (name + ".part")), "a user's file\n");
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / (name + ".part-" + std::to_string(::getpid()))));
  }
  EXPECT_EQ(scratch.Files().size(), 7u) << "the victim, and per output the file, the link and the user's .part";
}

TEST(OutputFile, OneNeverCommittedLeavesNothing) {
  ScratchFolder scratch;
  {
    OutputFile staged = StageFile(scratch / "out.txt", "half a document");
    EXPECT_TRUE(std::filesystem::exists(staged.TemporaryPath()));
  }
  EXPECT_TRUE(scratch.Files().empty());
}

}  // namespace
}  // namespace tools::testing
