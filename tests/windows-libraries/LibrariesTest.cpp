#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cstring>
#include <string>

TEST(Libraries, PugixmlParsesAString) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<a x=\"1\"><b>text</b></a>"));
  EXPECT_STREQ(document.child("a").child("b").child_value(), "text");
  EXPECT_EQ(document.child("a").attribute("x").as_int(), 1);
}

TEST(Libraries, LibzipWritesAndReadsAnArchiveInMemory) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  ASSERT_NE(buffer, nullptr);
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  const std::string text(1000, 'x');
  zip_source_t* entry = zip_source_buffer(archive, text.data(), text.size(), 0);
  ASSERT_GE(zip_file_add(archive, "a.txt", entry, 0), 0);
  ASSERT_EQ(zip_close(archive), 0);

  zip_source_t* written = buffer;
  archive = zip_open_from_source(written, ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  zip_stat_t stat;
  ASSERT_EQ(zip_stat(archive, "a.txt", 0, &stat), 0);
  EXPECT_EQ(stat.size, text.size());
  EXPECT_LT(stat.comp_size, text.size());  // deflated: zlib is there
  zip_file_t* file = zip_fopen(archive, "a.txt", 0);
  ASSERT_NE(file, nullptr);
  std::string read(text.size(), '\0');
  EXPECT_EQ(zip_fread(file, read.data(), read.size()), static_cast<zip_int64_t>(text.size()));
  EXPECT_EQ(read, text);
  zip_fclose(file);
  zip_discard(archive);
}
