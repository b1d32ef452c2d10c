#pragma once
// The module's built-in parameter strings: the defaults and the sample that the identity
// member's sample run formats, and the paragraphs of a document that matches the sample.

#include <string>
#include <vector>

namespace params {

// Eleven style records, one per segment kind from "CountryName" to "Attach", each ending in "▼".
const std::u16string& DefaultStyleList();

// A4 page, different odd and even pages, numbers in the footers, no grid block, distances 3.5 and 4.
const std::u16string& DefaultPageList();

// The first attachment starts a page; the judges' block stays together; no note, no fitting.
const std::u16string& SamplePlacementRules();

// 45 segment records: 38 marked "Other" paragraphs, then court name, title, case number and four
// party paragraphs of a fictional judgment's opening.
const std::u16string& SampleSegmentList();

// The current texts of the sample's 45 records, in order: one paragraph each.
const std::vector<std::u16string>& SampleParagraphs();

}  // namespace params
