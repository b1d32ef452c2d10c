#pragma once
// The libzip source an archive is written through: libzip writes each entry's local header, then
// its data, then goes back to fill in the header's sizes and checksum, and ends with the
// directory; every byte goes to a files::OutputFile as it comes, so the archive is never held in
// memory and reaches its target only when the OutputFile is committed. libzip never reads it (a
// new archive) and never renames or removes anything through it.

#include <cstdint>
#include <exception>

#include "files/OutputFile.h"
#include "zip/Handles.h"

namespace ziparchive {

class OutputSink {
 public:
  explicit OutputSink(files::OutputFile& file) : file_(file) {}
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  // A libzip source over this sink. NOTE: the sink must outlive the source (libzip's free of the
  // source leaves the sink alone).
  SourceHandle Source();
  // Rethrows what the OutputFile threw during a write (its FileError names the target), if it did.
  void RethrowFailure() const;

 private:
  static zip_int64_t Call(void* sink, void* data, zip_uint64_t length, zip_source_cmd_t command);
  zip_int64_t Answer(void* data, zip_uint64_t length, zip_source_cmd_t command);
  zip_int64_t Write(const char* bytes, zip_uint64_t length);
  zip_int64_t Refuse(int code, int system = 0);

  files::OutputFile& file_;
  std::uint64_t position_ = 0;  // where libzip writes next
  std::uint64_t size_ = 0;      // bytes in the file
  ErrorRecord error_;
  std::exception_ptr failure_;
};

}  // namespace ziparchive
