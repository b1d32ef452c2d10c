#pragma once
// An archive's directory: its entries in directory order, each checked before any is read. Throws
// ZipError naming the entry when one is encrypted, compressed other than stored or deflated (the
// only methods every build of libzip here reads), or has sizes that cannot both be true; when the
// archive holds more entries, or larger ones, than `limits` allow; and for the names EntryNames.h
// refuses.

#include <vector>

#include "zip/Entry.h"
#include "zip/Handles.h"
#include "zip/Limits.h"

namespace ziparchive {

std::vector<Entry> ReadDirectory(zip_t* archive, const Limits& limits);

}  // namespace ziparchive
