#pragma once
// The one failure of reading XML: the message names the fault and the byte where it stands
// ("malformed XML at byte 120 (a second root element <b>)"); the caller adds what it was reading.

#include <stdexcept>

namespace xml {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Markup beyond the parse's limits (ParseXml's MarkupLimits): "more than N elements".
class TooMuchMarkup : public XmlError {
 public:
  using XmlError::XmlError;
};

}  // namespace xml
