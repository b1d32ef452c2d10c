/*
 * Goes through the entries once and throws at the first bad name. Each name is tested for a way
 * out of the folder, then its lower-cased form goes into a map, where a form already present means
 * a clash.
 */
#include "zip/EntryNames.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "unicode/Quoted.h"
#include "zip/ZipError.h"

namespace ziparchive {
namespace {

bool LeavesTheFolder(std::string_view name) {
  if (name.empty()) return false;
  if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) return true;
  // Steps between separators are compared whole: "a/../b" is refused, "a..b" is not. After the
  // last step, start is name.size() + 1, which ends the loop.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string AsciiLowerCase(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

}  // namespace

void CheckEntryNames(const std::vector<Entry>& entries) {
  // The values point into `entries`, so a clash can quote the earlier name as it was spelt.
  std::map<std::string, const std::string*> byFoldedName;
  for (const Entry& entry : entries) {
    if (LeavesTheFolder(entry.name)) throw ZipError("the entry name " + unicode::Quoted(entry.name) + " points outside the archive");
    const auto [known, fresh] = byFoldedName.emplace(AsciiLowerCase(entry.name), &entry.name);
    if (fresh) continue;
    if (*known->second == entry.name) throw ZipError("the archive holds two entries named " + unicode::Quoted(entry.name));
    throw ZipError("the archive holds two entries whose names differ only in case: " + unicode::Quoted(*known->second) + " and " +
                   unicode::Quoted(entry.name));
  }
}

}  // namespace ziparchive
