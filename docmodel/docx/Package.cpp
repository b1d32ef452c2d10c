#include "docmodel/docx/Package.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/ZipArchive.h"
#include "docmodel/store/DocumentFiles.h"
#include "files/FileError.h"
#include "files/OutputFile.h"
#include "unicode/Quoted.h"

namespace docmodel::docx {
namespace {

// Parts larger than these are refused rather than read into memory (a zip bomb stays harmless).
constexpr std::uint64_t kLargestPart = 256u << 20;
constexpr std::uint64_t kLargestPackage = 1024u << 20;
// Deflate level 3 of 9 rather than zlib's default 6: a formatted judgment's file comes out about
// 5 % larger, and a .docx to .docx run of 1,000 paragraphs takes some 11 % fewer instructions.
// Levels 1 and 2 cost as much (zlib deflates 1 to 3 the same fast way) and come out larger.
constexpr int kDeflateLevel = 3;

DocxError Failure(const std::string& path, const std::string& reason) { return DocxError(path + ": " + reason); }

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

// The package's parts; throws DocxError with the reason alone.
Parts ReadEntries(const std::string& path, CompressedParts* compressed) {
  ZipReader archive(NativePath(path));
  Parts parts;
  std::uint64_t total = 0;
  for (const ZipEntry& entry : archive.Entries()) {
    const std::string& name = entry.name;
    if (name.empty() || name.back() == '/') continue;  // folder entries hold nothing
    if (LeavesThePackage(name)) throw DocxError("the part name " + unicode::Quoted(name) + " points outside the package");
    // Readers differ in which of two equal names they take: the file is ambiguous.
    if (parts.contains(name)) throw DocxError("the package holds two parts named " + unicode::Quoted(name));
    if (entry.size > kLargestPart) throw DocxError("the part " + name + " is too large");
    if ((total += entry.size) > kLargestPackage) throw DocxError("the package is too large");
    if (!compressed) {
      parts[name] = archive.Read(entry);
      continue;
    }
    CompressedPart kept{entry.method, entry.crc, archive.Compressed(entry)};
    parts[name] = ZipReader::Inflated(entry, kept.deflated);
    if (entry.method != kDeflated) kept.deflated.clear();  // a stored part's data are its bytes
    compressed->emplace(name, std::move(kept));
  }
  return parts;
}

// Word looks for the content types first; the other parts follow in name order.
std::vector<ZipInput> WritingOrder(const PartsToWrite& parts) {
  constexpr std::string_view kContentTypes = "[Content_Types].xml";
  std::vector<ZipInput> order;
  if (auto types = parts.find(kContentTypes); types != parts.end()) order.push_back({types->first, types->second.bytes, types->second.compressed});
  for (const auto& [name, part] : parts)
    if (name != kContentTypes) order.push_back({name, part.bytes, part.compressed});
  return order;
}

}  // namespace

Parts ReadPackage(const std::string& path, CompressedParts* compressed) {
  std::error_code error;
  const auto type = std::filesystem::status(NativePath(path), error).type();
  if (type == std::filesystem::file_type::not_found) throw Failure(path, "no such file");
  if (type != std::filesystem::file_type::regular) throw Failure(path, "not a regular file");
  try {
    return ReadEntries(path, compressed);
  } catch (const DocxError& error) {
    throw Failure(path, error.what());
  }
}

void WritePackage(const std::string& path, const Parts& parts) {
  PartsToWrite toWrite;
  for (const auto& [name, bytes] : parts) toWrite.emplace(name, PartToWrite{bytes});
  WritePackage(path, toWrite);
}

void WritePackage(const std::string& path, const PartsToWrite& parts) {
  try {
    files::ReplaceFile(path, ZipBytes(WritingOrder(parts), kDeflateLevel));
  } catch (const files::FileError& error) {
    throw DocxError(error.what());
  } catch (const DocxError& error) {
    throw Failure(path, error.what());
  }
}

}  // namespace docmodel::docx
