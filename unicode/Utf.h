#pragma once
// Conversion between UTF-8 (files, the terminal, exception messages) and UTF-16 (every text of the
// core and of the automation boundary).

#include <string>
#include <string_view>

namespace unicode {

// UTF-8 to UTF-16. Malformed bytes become U+FFFD; never throws for bad input.
std::u16string FromUtf8(std::string_view text);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace unicode
