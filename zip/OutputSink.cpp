#include "zip/OutputSink.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <string_view>

namespace ziparchive {

SourceHandle OutputSink::Source() {
  ErrorRecord error;
  SourceHandle source(zip_source_function_create(&OutputSink::Call, this, error.Get()));
  if (!source) throw std::bad_alloc();
  return source;
}

void OutputSink::RethrowFailure() const {
  if (failure_) std::rethrow_exception(failure_);
}

// No exception may cross libzip's C frames: a write's failure is kept for RethrowFailure and
// libzip hears of a failed write.
zip_int64_t OutputSink::Call(void* sink, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto& self = *static_cast<OutputSink*>(sink);
  try {
    return self.Answer(data, length, command);
  } catch (...) {
    self.failure_ = std::current_exception();
    return self.Refuse(ZIP_ER_WRITE);
  }
}

zip_int64_t OutputSink::Answer(void* data, zip_uint64_t length, zip_source_cmd_t command) {
  switch (command) {
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_WRITE,
                                            ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_SEEK_WRITE,
                                            ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
    case ZIP_SOURCE_STAT:
      return Refuse(ZIP_ER_READ, ENOENT);  // no archive there yet: libzip starts a new one
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(error_.Get(), data, length);
    case ZIP_SOURCE_WRITE:
      return Write(static_cast<const char*>(data), length);
    case ZIP_SOURCE_SEEK_WRITE: {
      const zip_int64_t at = zip_source_seek_compute_offset(position_, size_, data, length, error_.Get());
      if (at >= 0) position_ = static_cast<std::uint64_t>(at);
      return at < 0 ? -1 : 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
      return static_cast<zip_int64_t>(position_);
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_BEGIN_WRITE:
    case ZIP_SOURCE_COMMIT_WRITE:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
    case ZIP_SOURCE_FREE:
      // Nothing to do: the OutputFile is open already, its owner commits it, and one never
      // committed removes itself. Removing is asked for an archive without entries, which the
      // writer writes itself.
      return 0;
    default:
      return Refuse(ZIP_ER_OPNOTSUPP);  // reading: never asked, the archive is new
  }
}

zip_int64_t OutputSink::Write(const char* bytes, zip_uint64_t length) {
  const std::string_view written(bytes, static_cast<std::size_t>(length));
  const std::size_t over = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - position_));
  if (over > 0) file_.WriteAt(position_, written.substr(0, over));
  if (over < written.size()) file_.Write(written.substr(over));
  position_ += length;
  size_ = std::max(size_, position_);
  return static_cast<zip_int64_t>(length);
}

zip_int64_t OutputSink::Refuse(int code, int system) {
  zip_error_set(error_.Get(), code, system);
  return -1;
}

}  // namespace ziparchive
