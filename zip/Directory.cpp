#include "zip/Directory.h"

#include "unicode/Quoted.h"
#include "zip/EntryNames.h"
#include "zip/ZipError.h"

namespace ziparchive {
namespace {

std::string Named(const char* name) { return "the entry " + unicode::Quoted(name ? name : ""); }

// Deflate makes incompressible bytes larger by a few in a thousand: more than that is no deflated entry.
bool SizesDisagree(const zip_stat_t& stat) {
  if (stat.comp_method == ZIP_CM_STORE) return stat.comp_size != stat.size;
  return stat.comp_size > stat.size + stat.size / 8 + 1024;
}

Entry CheckedEntry(const zip_stat_t& stat) {
  const std::string named = Named(stat.name);
  if (stat.encryption_method != ZIP_EM_NONE) throw ZipError(named + " is encrypted");
  if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
    throw ZipError(named + " is compressed by method " + std::to_string(stat.comp_method) + "; only stored and deflated entries are read");
  if (SizesDisagree(stat)) throw ZipError(named + " is damaged (its sizes do not agree)");
  return {stat.name ? stat.name : "", stat.size, stat.comp_size, stat.comp_method == ZIP_CM_DEFLATE, stat.index};
}

}  // namespace

std::vector<Entry> ReadDirectory(zip_t* archive, const Limits& limits) {
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive, 0));
  if (count > limits.mostEntries) throw ZipError("the archive holds more than " + std::to_string(limits.mostEntries) + " entries");
  std::vector<Entry> entries;
  entries.reserve(count);
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &stat) != 0) throw ZipError("the archive's directory is damaged");
    entries.push_back(CheckedEntry(stat));
    if (stat.size > limits.largestEntry) throw ZipError(Named(stat.name) + " is too large (more than " + LimitText(limits.largestEntry) + " inflated)");
    if ((total += stat.size) > limits.largestTotal) throw ZipError("the archive is too large (more than " + LimitText(limits.largestTotal) + " inflated)");
  }
  CheckEntryNames(entries);
  return entries;
}

}  // namespace ziparchive
