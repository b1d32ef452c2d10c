#include "zip/Writer.h"

#include "unicode/Quoted.h"
#include "zip/ZipError.h"

namespace ziparchive {
namespace {

// Dated 1 January 1980, the earliest date a zip holds (MS-DOS time 0): the same entries give the
// same archive.
constexpr zip_uint16_t kDosTime = 0, kDosDate = (1 << 5) | 1;
// An archive without entries is its end record alone (libzip writes none).
constexpr std::string_view kEmptyArchive("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

[[noreturn]] void RefuseLibzip(const std::string& what, zip_error_t* error) { throw ZipError(what + ": " + zip_error_strerror(error)); }

ArchiveHandle NewArchive(OutputSink& sink) {
  SourceHandle source = sink.Source();
  ErrorRecord error;
  ArchiveHandle archive(zip_open_from_source(source.get(), ZIP_CREATE, error.Get()));
  if (!archive) RefuseLibzip("cannot start an archive", error.Get());
  source.release();  // the archive owns it now
  return archive;
}

std::string FoldedCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

}  // namespace

Writer::Writer(const std::string& target, int level) : file_(target), sink_(file_), archive_(NewArchive(sink_)), level_(level) {}

void Writer::Admit(std::string_view name) {
  if (name.empty()) throw ZipError("an entry needs a name");
  if (name.find('\0') != std::string_view::npos) throw ZipError("an entry name cannot hold a NUL byte");
  if (name.size() > 0xFFFF) throw ZipError("the entry name " + unicode::Quoted(name) + " is longer than a zip holds (65535 bytes)");
  if (!foldedNames_.insert(FoldedCase(name)).second)
    throw ZipError("the archive would hold two entries named " + unicode::Quoted(name) + " (or differing only in case)");
}

zip_uint64_t Writer::Added(std::string_view name, SourceHandle source) {
  if (!source) RefuseLibzip("cannot add " + unicode::Quoted(name), zip_get_error(archive_.get()));
  const std::string text(name);
  // UTF-8 names are marked as such; other bytes are written as they are, unmarked.
  zip_int64_t index = zip_file_add(archive_.get(), text.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) index = zip_file_add(archive_.get(), text.c_str(), source.get(), ZIP_FL_ENC_GUESS);
  if (index < 0) RefuseLibzip("cannot add " + unicode::Quoted(name), zip_get_error(archive_.get()));
  source.release();  // the archive owns it now
  const auto added = static_cast<zip_uint64_t>(index);
  if (zip_file_set_dostime(archive_.get(), added, kDosTime, kDosDate, 0) != 0) RefuseLibzip("cannot date " + unicode::Quoted(name), zip_get_error(archive_.get()));
  return added;
}

void Writer::Add(std::string_view name, std::string_view bytes) {
  Admit(name);
  const zip_uint64_t index = Added(name, SourceHandle(zip_source_buffer(archive_.get(), bytes.data(), bytes.size(), 0)));
  if (zip_set_file_compression(archive_.get(), index, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level_)) != 0)
    RefuseLibzip("cannot deflate " + unicode::Quoted(name), zip_get_error(archive_.get()));
}

void Writer::Copy(const Reader& source, const Entry& entry) {
  Admit(entry.name);
  // The whole entry, from 0 for its full length: libzip hands on its compressed bytes.
  const zip_uint64_t index = Added(entry.name, SourceHandle(zip_source_zip(archive_.get(), source.Archive(), entry.index, 0, 0, 0)));
  // Written with the method it has, so that libzip neither deflates a stored entry nor inflates a deflated one.
  if (zip_set_file_compression(archive_.get(), index, entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
    RefuseLibzip("cannot copy " + unicode::Quoted(entry.name), zip_get_error(archive_.get()));
}

void Writer::Commit() {
  if (foldedNames_.empty()) {
    file_.Write(kEmptyArchive);
  } else if (zip_close(archive_.get()) == 0) {
    archive_.release();  // closed: libzip freed it
  } else {
    sink_.RethrowFailure();
    RefuseLibzip("cannot write the archive", zip_get_error(archive_.get()));
  }
  file_.Commit();
}

}  // namespace ziparchive
