#include "docmodel/docx/Package.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "docmodel/docx/DocxError.h"
#include "docmodel/store/DocumentFiles.h"
#include "files/FileError.h"
#include "zip/Writer.h"
#include "zip/ZipError.h"

namespace docmodel::docx {
namespace {

// Parts larger than these are refused rather than read into memory (a zip bomb stays harmless).
constexpr ziparchive::Limits kLimits{
    .largestArchive = 1024u << 20, .mostEntries = 1u << 20, .largestEntry = 256u << 20, .largestTotal = 1024u << 20};
// Deflate level 3 of 9 rather than zlib's default 6: a formatted judgment's file comes out about
// 5 % larger, and a .docx to .docx run of 1,000 paragraphs takes some 11 % fewer instructions.
// Levels 1 and 2 cost as much (zlib deflates 1 to 3 the same fast way) and come out larger.
constexpr int kDeflateLevel = 3;

DocxError Failure(const std::string& path, const std::string& reason) { return DocxError(path + ": " + reason); }

// The package's parts; throws ZipError with the reason alone.
Parts ReadEntries(const std::string& path, SourceArchive* source) {
  auto archive = std::make_shared<ziparchive::Reader>(path, kLimits);
  Parts parts;
  for (const ziparchive::Entry& entry : archive->Entries()) {
    if (entry.name.empty() || entry.name.back() == '/') continue;  // folder entries hold nothing
    parts[entry.name] = archive->Read(entry);
    if (source) source->entries.emplace(entry.name, &entry);
  }
  if (source) source->archive = std::move(archive);
  return parts;
}

// Word looks for the content types first; the other parts follow in name order.
std::vector<std::pair<std::string_view, const PartToWrite*>> WritingOrder(const PartsToWrite& parts) {
  constexpr std::string_view kContentTypes = "[Content_Types].xml";
  std::vector<std::pair<std::string_view, const PartToWrite*>> order;
  if (auto types = parts.find(kContentTypes); types != parts.end()) order.emplace_back(types->first, &types->second);
  for (const auto& [name, part] : parts)
    if (name != kContentTypes) order.emplace_back(name, &part);
  return order;
}

}  // namespace

Parts ReadPackage(const std::string& path, SourceArchive* source) {
  std::error_code error;
  const auto type = std::filesystem::status(NativePath(path), error).type();
  if (type == std::filesystem::file_type::not_found) throw Failure(path, "no such file");
  if (type != std::filesystem::file_type::regular) throw Failure(path, "not a regular file");
  try {
    return ReadEntries(path, source);
  } catch (const ziparchive::ZipError& error) {
    if (error.NotAnArchive()) throw Failure(path, "not a Word document (.docx): the file is not a zip package");
    throw Failure(path, error.what());
  } catch (const files::FileError& error) {
    throw DocxError(error.what());
  }
}

void WritePackage(const std::string& path, const Parts& parts) {
  PartsToWrite toWrite;
  for (const auto& [name, bytes] : parts) toWrite.emplace(name, PartToWrite{bytes});
  WritePackage(path, toWrite);
}

void WritePackage(const std::string& path, const PartsToWrite& parts, const SourceArchive* source) {
  try {
    ziparchive::Writer writer(path, kDeflateLevel);
    for (const auto& [name, part] : WritingOrder(parts)) {
      if (part->copied && source && source->archive) writer.Copy(*source->archive, *part->copied);
      else writer.Add(name, part->bytes);
    }
    writer.Commit();
  } catch (const files::FileError& error) {
    throw DocxError(error.what());
  } catch (const ziparchive::ZipError& error) {
    throw Failure(path, error.what());
  }
}

}  // namespace docmodel::docx
