#pragma once
// The names of an archive's entries, checked: a name that points outside the folder the archive
// is unpacked into (a root, a drive, a ".." step) would put a file elsewhere, and two names that
// differ only in ASCII case are one name to case-insensitive file systems and to Word, whose
// package names ignore case, while other readers take them for two. Throws ZipError naming them.

#include <vector>

#include "zip/Entry.h"

namespace ziparchive {

void CheckEntryNames(const std::vector<Entry>& entries);

}  // namespace ziparchive
