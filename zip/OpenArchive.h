#pragma once
// An archive held in memory, opened by libzip with its consistency checks: every entry's local
// header must agree with the central directory (name, method, date, sizes and checksum), the
// directory must end where the end record begins, no name may stand twice, and nothing may follow
// the archive's comment. Refusals throw ZipError with the reason.

#include <string>

#include "zip/Handles.h"

namespace ziparchive {

// `bytes` must outlive the archive (it is read in place).
ArchiveHandle OpenArchive(const std::string& bytes);

}  // namespace ziparchive
