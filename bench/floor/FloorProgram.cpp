// The floor of formatting a Word file: unzip, parse the main part, give every paragraph a style,
// print the part again and deflate it at the tool's level (zlib 3), every other part copied as
// its compressed bytes. Nothing else a run does (no layout, no styles part, no checks), so the
// tool's time over this program's is what the rest of a run costs.
//
//   quorin-floor IN.docx OUT.docx

#include <zip.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace {

constexpr const char* kMainPart = "word/document.xml";
constexpr int kDeflateLevel = 3;  // the tool's

struct Archive {
  zip_t* handle = nullptr;
  explicit Archive(zip_t* opened) : handle(opened) {
    if (!handle) throw std::runtime_error("cannot open the archive");
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  ~Archive() {
    if (handle) zip_discard(handle);
  }
  void Close() {
    if (zip_close(handle) != 0) throw std::runtime_error(zip_strerror(handle));
    handle = nullptr;
  }
};

std::string ReadEntry(zip_t* archive, const char* name) {
  zip_stat_t stat;
  if (zip_stat(archive, name, 0, &stat) != 0) throw std::runtime_error(std::string("no ") + name);
  std::string bytes(stat.size, '\0');
  zip_file_t* file = zip_fopen(archive, name, 0);
  if (!file) throw std::runtime_error(std::string("cannot read ") + name);
  const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
  zip_fclose(file);
  if (read != static_cast<zip_int64_t>(bytes.size())) throw std::runtime_error(std::string("short read of ") + name);
  return bytes;
}

// Every paragraph of the body gets the style "Body" (its own pStyle replaced).
void Restyle(pugi::xml_document& document) {
  for (pugi::xpath_node found : document.select_nodes("//w:body//w:p")) {
    pugi::xml_node paragraph = found.node();
    pugi::xml_node properties = paragraph.child("w:pPr");
    if (!properties) properties = paragraph.prepend_child("w:pPr");
    pugi::xml_node style = properties.child("w:pStyle");
    if (!style) style = properties.prepend_child("w:pStyle");
    style.remove_attributes();
    style.append_attribute("w:val") = "Body";
  }
}

struct Printed : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

void Run(const char* in, const char* out) {
  int error = 0;
  Archive source(zip_open(in, ZIP_RDONLY, &error));
  Archive target(zip_open(out, ZIP_CREATE | ZIP_TRUNCATE, &error));

  pugi::xml_document main;
  std::string mainBytes = ReadEntry(source.handle, kMainPart);
  if (!main.load_buffer_inplace(mainBytes.data(), mainBytes.size())) throw std::runtime_error("the main part is no XML");
  Restyle(main);
  Printed printed;
  main.save(printed, "", pugi::format_raw);

  const zip_int64_t entries = zip_get_num_entries(source.handle, 0);
  for (zip_int64_t i = 0; i < entries; ++i) {
    const char* name = zip_get_name(source.handle, i, 0);
    zip_source_t* data = std::string(name) == kMainPart
                             ? zip_source_buffer(target.handle, printed.text.data(), printed.text.size(), 0)
                             : zip_source_zip(target.handle, source.handle, i, 0, 0, 0);  // whole and unchanged: copied raw
    const zip_int64_t added = zip_file_add(target.handle, name, data, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
      zip_source_free(data);
      throw std::runtime_error(zip_strerror(target.handle));
    }
    if (std::string(name) == kMainPart) zip_set_file_compression(target.handle, added, ZIP_CM_DEFLATE, kDeflateLevel);
  }
  target.Close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quorin-floor IN.docx OUT.docx\n");
    return 2;
  }
  try {
    Run(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quorin-floor: %s\n", failure.what());
    return 1;
  }
}
