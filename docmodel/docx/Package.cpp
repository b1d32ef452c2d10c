#include "docmodel/docx/Package.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "docmodel/docx/DocxError.h"
#include "unicode/Quoted.h"

namespace docmodel::docx {
namespace {

// Parts larger than these are refused rather than read into memory (a zip bomb stays harmless).
constexpr zip_uint64_t kLargestPart = 256u << 20;
constexpr zip_uint64_t kLargestPackage = 1024u << 20;
// Deflate level 3 of 9 rather than zlib's default 6: a formatted judgment's file comes out about
// 5 % larger, and a .docx to .docx run of 1,000 paragraphs takes some 11 % fewer instructions.
constexpr zip_uint32_t kDeflateLevel = 3;

struct ArchiveDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryClose {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
using Entry = std::unique_ptr<zip_file_t, EntryClose>;

DocxError Failure(const std::string& path, const std::string& reason) { return DocxError(path + ": " + reason); }

std::string ArchiveMessage(zip_t* archive) { return zip_strerror(archive); }

// A name that starts at a root or climbs with ".." would put the part outside the folder of a
// careless unzip of the file written from it.
bool LeavesThePackage(std::string_view name) {
  if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) return true;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

Archive OpenForReading(const std::string& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string reason = code == ZIP_ER_NOZIP ? "not a Word document (.docx): the file is not a zip package"
                                              : std::string("cannot open the package: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Failure(path, reason);
  }
  return Archive(archive);
}

std::string ReadEntry(const std::string& path, zip_t* archive, zip_uint64_t index, const std::string& name) {
  zip_stat_t stat;
  if (zip_stat_index(archive, index, 0, &stat) != 0) throw Failure(path, "cannot read the part " + name);
  if (stat.size > kLargestPart) throw Failure(path, "the part " + name + " is too large");
  Entry entry(zip_fopen_index(archive, index, 0));
  if (!entry) throw Failure(path, "cannot read the part " + name + ": " + ArchiveMessage(archive));
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  const zip_int64_t read = bytes.empty() ? 0 : zip_fread(entry.get(), bytes.data(), bytes.size());
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) throw Failure(path, "the part " + name + " is damaged");
  return bytes;
}

void AddEntry(const std::string& path, zip_t* archive, const std::string& name, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  if (!source) throw Failure(path, "cannot write the part " + name + ": " + ArchiveMessage(archive));
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(source);
    throw Failure(path, "cannot write the part " + name + ": " + ArchiveMessage(archive));
  }
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) != 0)
    throw Failure(path, "cannot write the part " + name + ": " + ArchiveMessage(archive));
}

// Word looks for the content types first; the other parts follow in name order.
std::vector<const Parts::value_type*> WritingOrder(const Parts& parts) {
  std::vector<const Parts::value_type*> order;
  if (auto types = parts.find("[Content_Types].xml"); types != parts.end()) order.push_back(&*types);
  for (const auto& part : parts)
    if (part.first != "[Content_Types].xml") order.push_back(&part);
  return order;
}

}  // namespace

Parts ReadPackage(const std::string& path) {
  std::error_code error;
  const auto type = std::filesystem::status(path, error).type();
  if (type == std::filesystem::file_type::not_found) throw Failure(path, "no such file");
  if (type != std::filesystem::file_type::regular) throw Failure(path, "not a regular file");
  Archive archive = OpenForReading(path);
  Parts parts;
  zip_uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name) throw Failure(path, "the package's table of contents is damaged");
    std::string partName = name;
    if (partName.empty() || partName.back() == '/') continue;  // folder entries hold nothing
    if (LeavesThePackage(partName))
      throw Failure(path, "the part name " + unicode::Quoted(partName) + " points outside the package");
    // Readers differ in which of two equal names they take: the file is ambiguous.
    if (parts.contains(partName)) throw Failure(path, "the package holds two parts named " + unicode::Quoted(partName));
    std::string& bytes = parts[partName] = ReadEntry(path, archive.get(), index, partName);
    if ((total += bytes.size()) > kLargestPackage) throw Failure(path, "the package is too large");
  }
  return parts;
}

void WritePackage(const std::string& path, const Parts& parts) {
  // libzip writes the archive to a temporary file of its own (created exclusively) and renames it
  // over `path` when it closes, so `path` is never half-written and nothing else is touched.
  int code = 0;
  Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!archive) throw Failure(path, "cannot create the file");
  for (const auto* part : WritingOrder(parts)) AddEntry(path, archive.get(), part->first, part->second);
  if (zip_close(archive.get()) != 0) throw Failure(path, "cannot write the file: " + ArchiveMessage(archive.get()));
  archive.release();  // closed: zip_close freed it
}

}  // namespace docmodel::docx
