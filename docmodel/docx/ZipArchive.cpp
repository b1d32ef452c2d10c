/*
 * Reads the parts of a zip package from disk and builds a new package in memory. Reading starts at
 * the end of the file: the end record gives the place of the central directory, whose records
 * become the entries, and from an entry the packed bytes are fetched first and then inflated and
 * checked against their CRC-32. Writing goes the other way, with each part's header and data
 * first, then the directory, then the end record. Sizes and offsets from the file are compared
 * with the file's length before bytes are read, and failures surface as DocxError.
 */
#include "docmodel/docx/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

#include "docmodel/docx/DocxError.h"

namespace docmodel::docx {
namespace {

// Record signatures as little-endian numbers: 0x06054b50 stands in the file as 50 4B 05 06, the
// "PK\x05\x06" that ReadDirectory searches for.
constexpr std::uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50,
                        kZip64End = 0x06064b50, kZip64Locator = 0x07064b50;
constexpr std::uint16_t kZip64Extra = 0x0001;
// Lengths of the fixed part of each record; names, extra fields and comments of variable length
// come on top.
constexpr std::size_t kEndSize = 22, kLocatorSize = 20, kZip64EndSize = 56, kCentralSize = 46, kLocalSize = 30;
constexpr std::uint16_t kEncrypted = 0x0001, kUtf8Name = 0x0800;
// A directory beyond this is no Word file's (a million entries would not take it).
constexpr std::uint64_t kLargestDirectory = 64u << 20;
// An entry must stay below this, so that the one spare byte Inflate adds to its size still fits
// zlib's 32-bit counters.
constexpr std::uint64_t kLargestEntry = std::numeric_limits<std::uint32_t>::max();
// Entries are dated 1 January 1980, the earliest date a zip holds: the same content gives the same file.
constexpr std::uint16_t kDosTime = 0, kDosDate = (1 << 5) | 1;

[[noreturn]] void Fail(const std::string& reason) { throw DocxError(reason); }

// Little-endian fields of a record held in memory, bounds checked.
class Fields {
 public:
  // Keeps a view and a pointer, no copies: both the bytes and the message must outlive the object,
  // which is why callers hold the record in a named string first.
  Fields(std::string_view bytes, const char* damaged) : bytes_(bytes), damaged_(damaged) {}
  template <class T>
  T Get() {
    // The position never passes the end of the bytes, and the counts asked for here are small
    // constants or 16-bit lengths, so the sum cannot wrap.
    if (at_ + sizeof(T) > bytes_.size()) Fail(damaged_);
    T value = 0;
    // The byte is widened to T before the shift, since shifting an int by 32 or more for a 64-bit
    // field would be undefined. The bytes 50 4B 03 04 give 0x04034b50 on a host of either byte
    // order.
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i));
    at_ += sizeof(T);
    return value;
  }
  std::string_view Take(std::size_t count) {
    if (at_ + count > bytes_.size()) Fail(damaged_);
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }
  void Skip(std::size_t count) { Take(count); }
  std::size_t At() const { return at_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }

 private:
  std::string_view bytes_;
  const char* damaged_;
  std::size_t at_ = 0;
};

constexpr char kNotZip[] = "not a Word document (.docx): the file is not a zip package";
constexpr char kDamagedDirectory[] = "the package's table of contents is damaged";

// Sizes and the offset a ZIP64 extra field gives for the fields that are saturated.
void ReadZip64Extra(std::string_view extra, ZipEntry& entry, bool size, bool compressed, bool offset) {
  Fields fields(extra, kDamagedDirectory);
  // The extra area is a chain of blocks, each an id, a 16-bit length and that many bytes; blocks
  // of other ids are stepped over.
  while (!fields.AtEnd()) {
    const auto id = fields.Get<std::uint16_t>();
    // A reader of its own confines the values to this block, so a block that is too short fails
    // instead of running into the next one.
    Fields data(fields.Take(fields.Get<std::uint16_t>()), kDamagedDirectory);
    if (id != kZip64Extra) continue;
    // The block holds values for just the saturated fields, in this fixed order. When the offset
    // alone is saturated, the first eight bytes are the offset, so reading a field that was not
    // asked for would shift the rest.
    if (size) entry.size = data.Get<std::uint64_t>();
    if (compressed) entry.compressedSize = data.Get<std::uint64_t>();
    if (offset) entry.localHeader = data.Get<std::uint64_t>();
    return;
  }
  // A saturated field without a ZIP64 block has no usable value, so the directory is refused.
  Fail(kDamagedDirectory);
}

// True when `in`, a raw deflate stream, inflates to exactly `size` bytes, given in `out`. Both
// are below 4 GB (zlib counts in 32 bits); the directory's sizes are checked before.
bool Inflate(std::string_view in, std::uint64_t size, std::string& out) {
  z_stream stream{};
  // Negative window bits select raw deflate, as zip entries hold it, without zlib's header and
  // trailer.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) Fail("cannot start inflating a part");
  // Ends the stream on each way out, including an exception from the allocation below.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
  out.assign(static_cast<std::size_t>(size) + 1, '\0');  // a byte more shows a stream that runs on
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream.avail_in = static_cast<uInt>(in.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  // With size 10 the buffer has 11 bytes: a stream of 11 bytes may end properly but has total_out
  // 11, a longer one never reaches its end, and a shorter one has a smaller total. All three give
  // false.
  if (status != Z_STREAM_END || stream.total_out != size) return false;
  out.resize(static_cast<std::size_t>(size));
  return true;
}

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0, nullptr, 0);
  for (std::size_t at = 0; at < bytes.size();) {
    // zlib takes the length in 32 bits, so longer input is fed in slices of 1 GiB, each continuing
    // the checksum of the one before. Empty input gives 0.
    const std::size_t slice = std::min<std::size_t>(bytes.size() - at, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(slice));
    at += slice;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

ZipReader::ZipReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {
  if (!in_) Fail("cannot open the package");
  in_.seekg(0, std::ios::end);
  // Must be set before ReadDirectory runs, because Bytes checks each range against it.
  fileSize_ = static_cast<std::uint64_t>(in_.tellg());
  ReadDirectory();
}

std::string ZipReader::Bytes(std::uint64_t offset, std::uint64_t count) {
  // Compared by subtraction because offset and count may be 64-bit values from the file whose sum
  // could wrap. In a file of 150 bytes, offset 100 leaves 50, so a count of 60 is refused.
  if (offset > fileSize_ || count > fileSize_ - offset) Fail(kDamagedDirectory);
  std::string bytes(static_cast<std::size_t>(count), '\0');
  // A failed read leaves its error state on the stream, which would make the seek and the next
  // read fail too.
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(offset));
  if (!in_.read(bytes.data(), static_cast<std::streamsize>(count))) Fail("cannot read the package");
  return bytes;
}

void ZipReader::ReadDirectory() {
  // The end record stands in the last 22 bytes but for a comment of up to 65535 bytes.
  const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize_, kEndSize + 0xFFFF);
  if (tailSize < kEndSize) Fail(kNotZip);
  const std::string tail = Bytes(fileSize_ - tailSize, tailSize);
  std::size_t end = std::string::npos;
  // Goes backwards from the last place where a whole end record fits, so the last signature wins.
  // The decrement inside the test lets the unsigned index reach 0: for a tail of exactly 22 bytes
  // it starts at 1 and the body runs once, with 0.
  for (std::size_t at = tail.size() - kEndSize + 1; at-- > 0;)
    if (tail.compare(at, 4, "PK\x05\x06") == 0) {
      end = at;
      break;
    }
  if (end == std::string::npos) Fail(kNotZip);
  Fields record(std::string_view(tail).substr(end), kNotZip);
  record.Skip(4);
  const auto disk = record.Get<std::uint16_t>(), directoryDisk = record.Get<std::uint16_t>();
  // Passes over the number of entries on this disk; the total that follows is the one used.
  record.Skip(2);
  std::uint64_t count = record.Get<std::uint16_t>();
  std::uint64_t size = record.Get<std::uint32_t>();
  std::uint64_t offset = record.Get<std::uint32_t>();
  if (disk != 0 || directoryDisk != 0) Fail("the package is split across several files");
  // Position of the end record in the file, not in the tail; the directory has to lie wholly in
  // front of it.
  const std::uint64_t endOffset = fileSize_ - tailSize + end;
  if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF) {
    // ZIP64: the locator in front of the end record points at the larger end record.
    if (endOffset < kLocatorSize) Fail(kDamagedDirectory);
    const std::string locatorBytes = Bytes(endOffset - kLocatorSize, kLocatorSize);
    Fields locator(locatorBytes, kDamagedDirectory);
    // Without a locator the 32-bit values stand as they are, so a plain package of exactly 65535
    // entries can still be read.
    if (locator.Get<std::uint32_t>() == kZip64Locator) {
      locator.Skip(4);
      const std::string zip64 = Bytes(locator.Get<std::uint64_t>(), kZip64EndSize);
      Fields fields(zip64, kDamagedDirectory);
      if (fields.Get<std::uint32_t>() != kZip64End) Fail(kDamagedDirectory);
      // Skips the record's size, two versions, two disk numbers and the count on this disk: 28
      // bytes, which with the signature puts the total count at byte 32.
      fields.Skip(8 + 2 + 2 + 4 + 4 + 8);
      count = fields.Get<std::uint64_t>();
      size = fields.Get<std::uint64_t>();
      offset = fields.Get<std::uint64_t>();
    }
  }
  // The order matters: offset is checked first so that the subtraction cannot wrap. The count is
  // bounded by the smallest possible record, so a directory of 92 bytes may claim two entries at
  // most.
  if (size > kLargestDirectory || offset > endOffset || size > endOffset - offset || count > size / kCentralSize) Fail(kDamagedDirectory);
  const std::string directory = Bytes(offset, size);
  Fields fields(directory, kDamagedDirectory);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (fields.Get<std::uint32_t>() != kCentralHeader) Fail(kDamagedDirectory);
    ZipEntry entry;
    fields.Skip(4);
    entry.flags = fields.Get<std::uint16_t>();
    entry.method = fields.Get<std::uint16_t>();
    fields.Skip(4);
    entry.crc = fields.Get<std::uint32_t>();
    entry.compressedSize = fields.Get<std::uint32_t>();
    entry.size = fields.Get<std::uint32_t>();
    // Separate declarators are evaluated from left to right, so the three lengths are read in file
    // order; as arguments of one call they would have no fixed order.
    const auto nameLength = fields.Get<std::uint16_t>(), extraLength = fields.Get<std::uint16_t>(), commentLength = fields.Get<std::uint16_t>();
    fields.Skip(2 + 2 + 4);
    entry.localHeader = fields.Get<std::uint32_t>();
    entry.name = std::string(fields.Take(nameLength));
    const std::string_view extra = fields.Take(extraLength);
    fields.Skip(commentLength);
    // All bits set in a 32-bit field means that the real value stands in the ZIP64 extra field.
    const bool size64 = entry.size == 0xFFFFFFFF, compressed64 = entry.compressedSize == 0xFFFFFFFF, offset64 = entry.localHeader == 0xFFFFFFFF;
    if (size64 || compressed64 || offset64) ReadZip64Extra(extra, entry, size64, compressed64, offset64);
    entries_.push_back(std::move(entry));
  }
}

// Gives an entry's data as they lie in the package, after checking that its method and sizes are
// ones Inflated can handle.
std::string ZipReader::Compressed(const ZipEntry& entry) {
  const std::string damaged = "the part " + entry.name + " is damaged";
  if (entry.flags & kEncrypted) Fail("the part " + entry.name + " is encrypted");
  if (entry.method != kStored && entry.method != kDeflated)
    Fail("the part " + entry.name + " is compressed by method " + std::to_string(entry.method) + ", which Word files do not use");
  if (entry.size >= kLargestEntry) Fail("the part " + entry.name + " is too large");
  // Deflate grows incompressible bytes by a few in a thousand: more than that is no deflated part.
  if (entry.method == kStored ? entry.compressedSize != entry.size : entry.compressedSize > entry.size + entry.size / 8 + 1024) Fail(damaged);
  const std::string header = Bytes(entry.localHeader, kLocalSize);
  Fields local(header, damaged.c_str());
  if (local.Get<std::uint32_t>() != kLocalHeader) Fail(damaged);
  // Steps over the local header's own flags, method, checksum and sizes, since the directory's
  // values are used, and lands on the name length at byte 26.
  local.Skip(22);
  // The local name and extra field may differ in length from the directory's, so the start of the
  // data must be worked out from these. A header at 0 with an 11-byte name and no extra field has
  // its data at 41.
  const std::uint64_t names = local.Get<std::uint16_t>(), extra = local.Get<std::uint16_t>();
  const std::uint64_t data = entry.localHeader + kLocalSize + names + extra;
  // Bytes would refuse this range as well, but with a message about the directory; checking here
  // names the part.
  if (data > fileSize_ || entry.compressedSize > fileSize_ - data) Fail(damaged);
  return Bytes(data, entry.compressedSize);
}

// Relies on the checks in Compressed: a method other than stored is taken as deflate, and a stored
// part's length is not compared again.
std::string ZipReader::Inflated(const ZipEntry& entry, std::string_view compressed) {
  const std::string damaged = "the part " + entry.name + " is damaged";
  std::string bytes;
  if (entry.method == kStored) bytes = std::string(compressed);
  else if (!Inflate(compressed, entry.size, bytes)) Fail(damaged);
  if (Crc32(bytes) != entry.crc) Fail(damaged + " (its checksum does not match)");
  return bytes;
}

namespace {

class Output {
 public:
  // The width written is that of T, so calls that pass a field without naming a type depend on its
  // declared type; changing that type shifts the rest of the record.
  template <class T>
  void Put(T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
  }
  void Append(std::string_view bytes) { bytes_.append(bytes); }
  std::size_t Size() const { return bytes_.size(); }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// A large part is deflated in pieces on a few threads, as one stream still: each piece is primed
// with the window of bytes before it, so that its matches reach back as they would in one
// stream, and ends with a sync flush (the last with the stream's end). The pieces are the same
// on every machine, so the same part gives the same bytes however many threads there are.
constexpr std::size_t kPiece = 1u << 20;
constexpr std::size_t kWindow = 1u << MAX_WBITS;
// Counts the calling thread, which takes pieces too.
constexpr unsigned kMostDeflateThreads = 4;

// Bytes deflated, and the CRC-32 of the bytes before deflating, computed on the same thread.
struct Compressed {
  std::string deflated;
  std::uint32_t crc = 0;
};

// `from` is a multiple of kPiece. The piece that reaches the end of `bytes` may be shorter, and
// empty input gives one empty piece that still ends the stream.
Compressed DeflatedPiece(std::string_view bytes, std::size_t from, int level) {
  const std::string_view piece = bytes.substr(from, kPiece);
  const bool last = from + piece.size() == bytes.size();
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) Fail("cannot start deflating a part");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, deflateEnd);
  if (from > 0) {
    const std::string_view window = bytes.substr(from - std::min(from, kWindow), std::min(from, kWindow));
    // The unpacker needs no dictionary: by the time it reaches this piece, it has just produced
    // these same bytes.
    if (deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(window.data()), static_cast<uInt>(window.size())) != Z_OK)
      Fail("cannot deflate a part");
  }
  std::string out(deflateBound(&stream, static_cast<uLong>(piece.size())) + 64, '\0');  // room for the flush's empty block
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
  stream.avail_in = static_cast<uInt>(piece.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  // A sync flush ends on a byte boundary without marking a final block, so the pieces can simply
  // be joined; Z_FINISH marks the final block and so belongs to the last piece alone.
  const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
  // After a flush, a full output buffer could mean that more is still pending, so it counts as a
  // failure even with Z_OK.
  if (last ? status != Z_STREAM_END : status != Z_OK || stream.avail_in != 0 || stream.avail_out == 0) Fail("cannot deflate a part");
  out.resize(stream.total_out);
  return {std::move(out), Crc32(piece)};
}

Compressed Deflated(std::string_view bytes, int level) {
  if (bytes.size() <= kPiece) return DeflatedPiece(bytes, 0, level);
  // Rounded up: 2.5 MiB makes three pieces, the last of them half a MiB.
  std::vector<Compressed> pieces((bytes.size() + kPiece - 1) / kPiece);
  std::vector<std::exception_ptr> failures(pieces.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&]() {
    // The atomic counter gives each index to one thread, which writes only that element of the two
    // vectors, so no lock is needed.
    for (std::size_t i; (i = next++) < pieces.size();) {
      try {
        pieces[i] = DeflatedPiece(bytes, i * kPiece, level);
      } catch (...) {
        // An exception that left a helper thread would end the process, so it is kept and thrown
        // again on the calling thread.
        failures[i] = std::current_exception();
      }
    }
  };
  {
    // hardware_concurrency may answer 0 when it does not know, hence the lower bound of 1.
    const unsigned threads = std::min<std::size_t>({pieces.size(), kMostDeflateThreads, std::max(1u, std::thread::hardware_concurrency())});
    // The helpers are joined when this block closes, before failures and pieces are read; they are
    // also joined if starting a further one throws.
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  for (const auto& failure : failures)
    if (failure) std::rethrow_exception(failure);
  Compressed whole;  // the CRC-32 of nothing is 0
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    whole.deflated += pieces[i].deflated;
    const std::size_t length = std::min(kPiece, bytes.size() - i * kPiece);
    // Combining needs the length of the second run of bytes before deflating, which is less than
    // kPiece for a shorter last piece.
    whole.crc = static_cast<std::uint32_t>(crc32_combine(whole.crc, pieces[i].crc, static_cast<z_off_t>(length)));
  }
  return whole;
}

// What the directory needs to repeat about an entry already written. The name is a view of the
// caller's, and the 32-bit fields are why ZipBytes checks sizes before filling them.
struct Written {
  std::string_view name;
  std::uint16_t flags, method;
  std::uint32_t crc, compressedSize, size, offset;
};

// Writes the fields both kinds of header share, in the same order, plus those of the directory: 30
// bytes locally and 46 centrally before the name, matching kLocalSize and kCentralSize.
void Header(Output& out, const Written& entry, bool central) {
  out.Put<std::uint32_t>(central ? kCentralHeader : kLocalHeader);
  if (central) out.Put<std::uint16_t>(20);  // made by: version 2.0
  out.Put<std::uint16_t>(20);               // needed to extract: 2.0 (deflate)
  out.Put(entry.flags);
  out.Put(entry.method);
  out.Put(kDosTime);
  out.Put(kDosDate);
  out.Put(entry.crc);
  out.Put(entry.compressedSize);
  out.Put(entry.size);
  out.Put(static_cast<std::uint16_t>(entry.name.size()));
  out.Put<std::uint16_t>(0);  // extra field
  if (central) {
    out.Put<std::uint16_t>(0);  // comment
    out.Put<std::uint16_t>(0);  // disk
    out.Put<std::uint16_t>(0);  // internal attributes
    out.Put<std::uint32_t>(0);  // external attributes
    out.Put(entry.offset);
  }
  out.Append(entry.name);
}

}  // namespace

std::string ZipBytes(const std::vector<ZipInput>& entries, int level) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
  // 65535 itself is refused because a reader takes that count as the sign of a ZIP64 package,
  // which is not written here.
  if (entries.size() >= 0xFFFF) Fail("the package would hold too many parts");
  Output out;
  std::vector<Written> written;
  for (const ZipInput& entry : entries) {
    const std::string_view name = entry.name, bytes = entry.bytes;
    if (name.size() > 0xFFFF) Fail("a part name is too long");
    if (bytes.size() >= kLargest) Fail("the package would be too large");
    // A part that comes with its compressed form is passed through with the method and CRC-32
    // given, without deflating or checking it again.
    const CompressedPart* kept = entry.compressed;
    // Declared outside the branch because `data` views its bytes until they are appended.
    Compressed fresh;
    std::string_view data = bytes;  // a stored entry's data are its bytes
    if (!kept) {
      fresh = Deflated(bytes, level);
      data = fresh.deflated;
    } else if (kept->method == kDeflated) {
      data = kept->deflated;
    }
    if (data.size() > kLargest || out.Size() > kLargest) Fail("the package would be too large");
    // The UTF-8 flag is set just for names that need it; a plain ASCII name reads the same either
    // way.
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Recorded before the header is appended, so that the output's size at this moment is the
    // offset of the local header.
    written.push_back({name, ascii ? std::uint16_t{0} : kUtf8Name, kept ? kept->method : kDeflated, kept ? kept->crc : fresh.crc,
                       static_cast<std::uint32_t>(data.size()), static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(out.Size())});
    Header(out, written.back(), false);
    out.Append(data);
  }
  const std::size_t directory = out.Size();
  for (const Written& entry : written) Header(out, entry, true);
  const std::size_t directorySize = out.Size() - directory;
  // The directory's start and size are both no larger than the whole output, so this one check
  // covers the two narrowing casts below.
  if (out.Size() > kLargest) Fail("the package would be too large");
  out.Put(kEndOfDirectory);
  out.Put<std::uint16_t>(0);
  out.Put<std::uint16_t>(0);
  // Written twice: the entries on this disk and the entries in all, the same number in a package
  // of one file.
  out.Put(static_cast<std::uint16_t>(written.size()));
  out.Put(static_cast<std::uint16_t>(written.size()));
  out.Put(static_cast<std::uint32_t>(directorySize));
  out.Put(static_cast<std::uint32_t>(directory));
  out.Put<std::uint16_t>(0);  // comment
  // Bytes gives a reference, so without the move the whole package would be copied.
  return std::move(out.Bytes());
}

}  // namespace docmodel::docx
