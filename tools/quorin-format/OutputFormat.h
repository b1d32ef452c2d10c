#pragma once
// What the tool writes: the format named by --to, else by the output's extension. An extension
// the tool does not write is refused, naming those it does, rather than given a dump.

#include <optional>
#include <string>

namespace tools {

enum class OutputFormat { Dump, Docx, Doc, Rtf, Odt, Pdf };

// The format --to names: "docx", "doc", "rtf", "odt", "pdf", "txt" (the dump; "dump" too), letter
// case ignored; throws BadInput naming the formats, with "did you mean" for a near one.
OutputFormat OutputFormatNamed(const std::string& name);

// `to` when given; else by the extension of `path`, letter case ignored: ".docx", ".doc", ".rtf",
// ".odt", ".pdf", ".txt" or none (a device, "-") the dump. Throws BadInput "cannot write PATH:
// the tool does not write .EXT files; …" for another extension.
OutputFormat OutputFormatOf(const std::string& path, std::optional<OutputFormat> to = std::nullopt);

// The format's extension, with its dot (".txt" for the dump).
std::string ExtensionOf(OutputFormat format);

// True for the formats LibreOffice makes of the formatted Word file.
bool WrittenByOffice(OutputFormat format);

}  // namespace tools
