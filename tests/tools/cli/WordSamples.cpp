#include "WordSamples.h"

#include <gtest/gtest.h>

#include "zip/Reader.h"
#include "zip/Writer.h"

namespace tools::testing {

WordSamples::WordSamples(const ScratchFolder& scratch) {
  EXPECT_EQ(scratch.Run({Example("ruling.txt"), "-o", "ruling.docx"}).status, 0);
  word = ReadFile(scratch / "ruling.docx");
  static constexpr std::string_view kProject = "\xD0\xCF\x11\xE0 a VBA project";
  ziparchive::Reader reader(scratch / "ruling.docx");
  ziparchive::Writer writer(scratch / "macros.docm", 6);
  for (const auto& entry : reader.Entries()) writer.Copy(reader, entry);
  writer.Add("word/vbaProject.bin", kProject);
  writer.Commit();
  macros = ReadFile(scratch / "macros.docm");
}

}  // namespace tools::testing
