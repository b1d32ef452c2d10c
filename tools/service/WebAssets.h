#pragma once
// The web page's files, compiled into the binary: no request ever reads the file system.

#include <string_view>

namespace service {

struct WebAsset {
  std::string_view path;         // as requested: "/", "/app.js", "/style.css"
  std::string_view contentType;
  std::string_view body;
};

// The asset at exactly `path`, or null.
const WebAsset* FindWebAsset(std::string_view path);

}  // namespace service
