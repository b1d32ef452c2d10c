#pragma once
// Reading and writing character and paragraph values of a FormatTarget (a style, or the
// characters / paragraphs of a range). Reads over several differing values give kUndefined (texts:
// the empty text).

#include <initializer_list>
#include <string_view>

#include "automation/Variant.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/Properties.h"

namespace docmodel {

StyleRecord& TargetStyle(const FormatTarget& target);  // raises 5941 when the style is gone

automation::Variant ReadFont(const FormatTarget& target, const FontField& field);
void WriteFont(const FormatTarget& target, int fieldIndex, const automation::Variant& value);
// Writes one value to several font fields as one change (Font.Name: both Latin slots).
void WriteFont(const FormatTarget& target, std::initializer_list<int> fieldIndexes, const automation::Variant& value);
FontValues FirstFont(const FormatTarget& target);

automation::Variant ReadFormat(const FormatTarget& target, const FormatField& field);
void WriteFormat(const FormatTarget& target, int fieldIndex, const automation::Variant& value);
ParagraphFormatValues FirstFormat(const FormatTarget& target);
void ResetFormat(const FormatTarget& target);

// Copies the values a Font / ParagraphFormat object shows into the target; any other value is a
// type mismatch naming `member` ("Range.Font").
void CopyFontFrom(const FormatTarget& target, const automation::Variant& font, std::string_view member);
void CopyFormatFrom(const FormatTarget& target, const automation::Variant& format, std::string_view member);

int ReadBorder(const FormatTarget& target, int borderIndex);
void WriteBorder(const FormatTarget& target, int borderIndex, int lineStyle);

}  // namespace docmodel
