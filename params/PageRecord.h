#pragma once
// The page parameters: 34 text fields, field k of the record being position k of the page list
// (part A positions 0..7, then part B positions 0..25 as fields 8..33).

#include <array>
#include <string>

namespace params {

struct PageRecord {
  std::u16string topMargin;          // 0  points
  std::u16string bottomMargin;       // 1
  std::u16string leftMargin;         // 2
  std::u16string rightMargin;        // 3
  std::u16string gutter;             // 4  points
  std::u16string gutterPosition;     // 5  integer, passed through
  std::u16string pageWidth;          // 6  points
  std::u16string pageHeight;         // 7
  std::u16string oddEvenPages;       // 8  "-1": different odd and even pages
  std::u16string firstPageNumber;    // 9  "true": the first page is numbered too
  std::u16string numberAlignment;    // 10 integer
  std::u16string startingNumber;     // 11 integer
  std::u16string numberStyle;        // 12 integer
  std::u16string numberLeftIndent;   // 13 characters (shared odd/even)
  std::u16string numberRightIndent;  // 14
  std::u16string numberFontSize;     // 15 points
  std::u16string numberFontBold;     // 16 integer
  std::u16string numberFontName;     // 17 text
  std::u16string oddAlignment;       // 18 integer
  std::u16string oddLeftIndent;      // 19 characters
  std::u16string oddRightIndent;     // 20
  std::u16string evenAlignment;      // 21 integer
  std::u16string evenLeftIndent;     // 22
  std::u16string evenRightIndent;    // 23
  std::u16string numberPlacement;    // 24 "0": numbers in the headers, else the footers
  std::u16string gridMode;           // 25 empty: no document grid
  std::u16string charsPerLine;       // 26
  std::u16string linesPerPage;       // 27
  std::u16string gridFontName;       // 28
  std::u16string gridFontBold;       // 29
  std::u16string gridFontItalic;     // 30
  std::u16string gridFontSize;       // 31
  std::u16string headerDistance;     // 32 centimetres
  std::u16string footerDistance;     // 33 centimetres

  static constexpr std::size_t kFieldCount = 34;
  // Field k by its position.
  std::u16string& Field(std::size_t k) { return this->*kFields[k]; }
  const std::u16string& Field(std::size_t k) const { return this->*kFields[k]; }

 private:
  static constexpr std::array<std::u16string PageRecord::*, kFieldCount> kFields = {
      &PageRecord::topMargin,       &PageRecord::bottomMargin,      &PageRecord::leftMargin,
      &PageRecord::rightMargin,     &PageRecord::gutter,            &PageRecord::gutterPosition,
      &PageRecord::pageWidth,       &PageRecord::pageHeight,        &PageRecord::oddEvenPages,
      &PageRecord::firstPageNumber, &PageRecord::numberAlignment,   &PageRecord::startingNumber,
      &PageRecord::numberStyle,     &PageRecord::numberLeftIndent,  &PageRecord::numberRightIndent,
      &PageRecord::numberFontSize,  &PageRecord::numberFontBold,    &PageRecord::numberFontName,
      &PageRecord::oddAlignment,    &PageRecord::oddLeftIndent,     &PageRecord::oddRightIndent,
      &PageRecord::evenAlignment,   &PageRecord::evenLeftIndent,    &PageRecord::evenRightIndent,
      &PageRecord::numberPlacement, &PageRecord::gridMode,          &PageRecord::charsPerLine,
      &PageRecord::linesPerPage,    &PageRecord::gridFontName,      &PageRecord::gridFontBold,
      &PageRecord::gridFontItalic,  &PageRecord::gridFontSize,      &PageRecord::headerDistance,
      &PageRecord::footerDistance};
};

}  // namespace params
