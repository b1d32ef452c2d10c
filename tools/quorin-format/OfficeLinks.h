#pragma once
// What LibreOffice would fetch from outside a document, taken out before it converts the document:
// a service that converts strangers' files must not be made to request a URL (a picture linked to
// an address inside the court's network) or read a file of the server.

#include <filesystem>

namespace tools {

// A copy of `input` in `folder` under the same file name. For a zip package (.docx, .odt) every
// part is copied but these: relationships to targets outside the package (linked pictures,
// objects, templates, hyperlinks) are dropped; an attribute naming an outside resource (xlink:href,
// src, href: a URL, an absolute path or one that climbs out with "..") is removed, except on
// hyperlinks of OpenDocument text (text:a, draw:a, which nothing fetches); and the code of a field
// that includes or links another file (INCLUDEPICTURE, INCLUDETEXT, LINK, IMPORT, DDE, DDEAUTO)
// is emptied. Other files (.doc, .rtf, .wps) are copied as they are: for them LibreOffice's own
// settings and the missing network hold (OfficeSandbox.h). Throws BadInput naming `input` for a
// package or a part that cannot be read.
std::filesystem::path WithoutOutsideLinks(const std::filesystem::path& input, const std::filesystem::path& folder);

}  // namespace tools
