#pragma once
// Holders of libzip's handles, each freed the one way libzip frees it, and of libzip's error record.
// NOTE: a call handed a source (zip_open_from_source, zip_file_add) owns it only once it succeeds:
// release the SourceHandle after the call has succeeded; on failure the source is still ours to free.

#include <zip.h>

#include <memory>

namespace ziparchive {

struct DiscardArchive {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FreeSource {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct CloseEntry {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

using ArchiveHandle = std::unique_ptr<zip_t, DiscardArchive>;  // discarded: nothing written
using SourceHandle = std::unique_ptr<zip_source_t, FreeSource>;
using EntryHandle = std::unique_ptr<zip_file_t, CloseEntry>;   // an entry opened for reading

// A zip_error_t, initialised and finalised.
class ErrorRecord {
 public:
  ErrorRecord() { zip_error_init(&error_); }
  ~ErrorRecord() { zip_error_fini(&error_); }
  ErrorRecord(const ErrorRecord&) = delete;
  ErrorRecord& operator=(const ErrorRecord&) = delete;

  zip_error_t* Get() { return &error_; }
  int Code() const { return error_.zip_err; }

 private:
  zip_error_t error_;
};

}  // namespace ziparchive
