#pragma once
// Small text tests the segment rules are made of. All work on UTF-16 text as the control sees it.

#include <string>
#include <string_view>

namespace tools {

// True for the blanks a paragraph may carry around its text: ASCII white space and U+3000.
bool IsBlank(char16_t c);

// The text without leading and trailing blanks: what a paragraph is to hold after formatting
// (its indent comes from its style, so a pasted "　　" at its start would double it).
std::u16string_view TrimBlanks(std::u16string_view text);

// The text with every blank removed: "审  判  长　张三" gives "审判长张三".
std::u16string Compact(std::u16string_view text);
// The same for a caller compacting many texts: `text` itself when it holds no blank, else its
// compacted copy in `room` (whose room is reused).
std::u16string_view Compact(std::u16string_view text, std::u16string& room);

// True when the text holds sentence or clause punctuation (，。；：、！？ and their ASCII forms).
bool HasPunctuation(std::u16string_view text);

// A written date in Chinese numerals: four year digits of 〇○零一…九, then 年, a month 一…十二
// with 月 and a day 一…三十一 with 日, nothing else ("二〇二四年三月五日").
bool IsChineseDate(std::u16string_view compact);

// A written date in Arabic numerals (ASCII or full-width): four year digits, 年, month 1 to 12
// with 月, day 1 to 31 with 日, nothing else ("2025年6月9日", "２０２５年０６月０９日").
bool IsArabicDate(std::u16string_view compact);

// A written date in any of the forms a court's date line takes: a year of four digits, each in
// Chinese numerals, ASCII or full-width digits or a zero look-alike (〇 ○ 零 0 ０ O Ｏ), mixed as
// typed ("二0二四", "2O24"); then 年, the month (1 to 12) and 月, the day (1 to 31) and 日, each
// counted in Chinese numerals (十二, 二十三) or written digit by digit in any of those digit forms
// (03, ０３, 一〇); or year, month and day joined by one of - . / and their full-width forms
// ("2024.3.5", "2024-03-05"). Nothing else may stand in the text.
bool IsDate(std::u16string_view compact);

// The note that a copy was checked against the original, in any wording a court uses: a short
// line naming 原本 or 原件 and ending in 无异, 无误, 相符 or 一致, maybe with a full stop
// ("本件与原本核对无异", "此件与原件核对无误。").
bool IsCopyNote(std::u16string_view compact);

// The seal's place: 院印 (or 印, 公章, 院章), maybe in brackets ("（院印）", "〔院印〕").
bool IsSealNote(std::u16string_view compact);

// The text without one bracketed note at its end: "民事判决书（简易程序）" gives "民事判决书";
// text without such a note is returned whole.
std::u16string_view WithoutTrailingNote(std::u16string_view compact);

// The text with every bracketed note removed: "张某（曾用名张三）" gives "张某".
std::u16string WithoutNotes(std::u16string_view text);

// A case number: a bracketed four-digit year in （）, (), 〔〕, [], 【】 or ［］, then court code,
// case type and number ending in 号, optionally followed by 之 and a Chinese numeral
// ("（2024）京0105民初12345号").
bool IsCaseNumber(std::u16string_view compact);

// A person's name as it stands after a signature role: one to eight ideographs, with · or × for
// transliterated and withheld names, optionally introduced by a colon.
bool IsPersonName(std::u16string_view compact);

}  // namespace tools
