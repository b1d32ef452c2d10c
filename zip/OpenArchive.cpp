#include "zip/OpenArchive.h"

#include <algorithm>
#include <set>

#include "unicode/Quoted.h"
#include "zip/ZipError.h"

namespace ziparchive {
namespace {

constexpr std::size_t kEndRecordSize = 22;  // the record that ends every archive, before its comment

// libzip's archive over `bytes`, or null with `error` set.
ArchiveHandle Opened(const std::string& bytes, int flags, ErrorRecord& error) {
  SourceHandle source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, error.Get()));
  if (!source) return nullptr;
  ArchiveHandle archive(zip_open_from_source(source.get(), flags, error.Get()));
  if (archive) source.release();  // the archive owns it now
  return archive;
}

std::string RepeatedName(zip_t* archive) {
  std::set<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (name && !names.insert(name).second) return name;
  }
  return "";
}

// True when the archive's end record, with the comment libzip read, is not the file's last bytes.
bool BytesFollowTheEnd(zip_t* archive, const std::string& bytes) {
  int comment = 0;
  zip_get_archive_comment(archive, &comment, ZIP_FL_ENC_RAW);
  const std::size_t tail = kEndRecordSize + static_cast<std::size_t>(comment);
  return bytes.size() < tail || bytes.compare(bytes.size() - tail, 4, "PK\x05\x06") != 0;
}

// True when an end record's signature stands where libzip looks for one: the archive's last bytes,
// but for a comment of up to 64 KB.
bool HasEndRecord(const std::string& bytes) {
  const std::size_t tail = std::min<std::size_t>(bytes.size(), kEndRecordSize + 0xFFFF);
  return bytes.find("PK\x05\x06", bytes.size() - tail) != std::string::npos;
}

// The reason for a refusal that only the consistency checks make: libzip reads the same archive
// without them.
[[noreturn]] void RefuseInconsistent(int code, zip_t* lenient, const std::string& bytes) {
  if (code == ZIP_ER_EXISTS) throw ZipError("the archive holds two entries named " + unicode::Quoted(RepeatedName(lenient)));
  if (BytesFollowTheEnd(lenient, bytes)) throw ZipError("the archive is damaged: bytes follow its end");
  throw ZipError("the archive is damaged: an entry's local header does not match the archive's directory (its name, method, date or sizes differ)");
}

[[noreturn]] void RefuseUnreadable(ErrorRecord& error, const std::string& bytes) {
  switch (error.Code()) {
    case ZIP_ER_NOZIP:
      // libzip says so also of a directory it cannot read.
      if (HasEndRecord(bytes)) throw ZipError("the archive's directory is damaged");
      throw ZipError("not a zip archive", true);
    case ZIP_ER_MULTIDISK: throw ZipError("the archive is split across several files");
    case ZIP_ER_MEMORY: throw ZipError("out of memory reading the archive");
    default: throw ZipError("the archive's directory is damaged");
  }
}

}  // namespace

ArchiveHandle OpenArchive(const std::string& bytes) {
  // libzip takes an empty file for an empty archive; it is no archive at all.
  if (bytes.size() < kEndRecordSize) throw ZipError("not a zip archive", true);
  ErrorRecord strictError;
  if (ArchiveHandle archive = Opened(bytes, ZIP_RDONLY | ZIP_CHECKCONS, strictError)) return archive;
  if (strictError.Code() == ZIP_ER_MULTIDISK) RefuseUnreadable(strictError, bytes);
  // Opened again without the checks only to say which of them failed.
  ErrorRecord lenientError;
  if (ArchiveHandle lenient = Opened(bytes, ZIP_RDONLY, lenientError)) RefuseInconsistent(strictError.Code(), lenient.get(), bytes);
  RefuseUnreadable(lenientError, bytes);
}

}  // namespace ziparchive
