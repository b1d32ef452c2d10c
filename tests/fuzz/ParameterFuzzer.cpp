// Feeds arbitrary text to the four parameter parsers and the value conversions. The input is read
// twice: as UTF-8 (the corpus files are readable parameter strings) and as raw UTF-16 code units,
// which reaches unpaired surrogates. Every parse starts from the records the built-in parameters
// leave, so partial updates run over stored values. The only
// failure a parser may raise is the invalid-argument one; anything else escapes and is a crash.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "params/BuiltinParameters.h"
#include "params/InvalidArgument.h"
#include "params/ParsePageParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "params/ParseStyleList.h"
#include "params/TextConventions.h"
#include "unicode/Utf.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The pieces joined again give the text without its outer white space.
void CheckSplit(std::u16string_view text, std::u16string_view separator) {
  const std::vector<std::u16string> pieces = params::SplitText(text, separator);
  Require(!pieces.empty());
  std::u16string joined = pieces.front();
  for (std::size_t k = 1; k < pieces.size(); ++k) joined.append(separator).append(pieces[k]);
  Require(joined.empty() || (!params::IsWhiteSpace(joined.front()) && !params::IsWhiteSpace(joined.back())));
  Require(std::u16string_view(text).find(joined) != std::u16string_view::npos);
}

// On text made only of number characters the C library (in the C locale the fuzzer runs in) is an
// oracle for both readings.
void CheckNumbers(std::u16string_view text) {
  const double real = params::ReadReal(text);
  Require(!std::isnan(real));
  const std::int32_t integer = params::ReadInteger(text);
  if (text.find_first_not_of(u"0123456789+-.eE ") != std::u16string_view::npos) return;
  const std::string ascii(text.begin(), text.end());
  Require(std::strtod(ascii.c_str(), nullptr) == real);
  if (text.find_first_of(u".eE") != std::u16string_view::npos) return;
  const long long wide = std::strtoll(ascii.c_str(), nullptr, 10);
  Require(std::clamp<long long>(wide, INT32_MIN, INT32_MAX) == integer);
}

void CheckConversions(std::u16string_view text) {
  for (std::u16string_view separator : {params::RecordSeparator, params::FieldSeparator, params::ValueSeparator,
                                        params::ListSeparator, params::NameJoiner})
    CheckSplit(text, separator);
  CheckNumbers(text);
  (void)params::HasNamePrefix(text);
}

template <class Parse>
void ParseOrInvalid(const Parse& parse) {
  try {
    parse();
  } catch (const params::InvalidArgument& e) {
    Require(!e.Description().empty());
  }
}

struct Records {
  params::SegmentTable segments;
  params::StyleTable styles;
  params::PageRecord page;
  params::PlacementSettings placement;
};

const Records& BuiltinRecords() {
  static const Records records = [] {
    Records r;
    params::ParseSegmentList(params::SampleSegmentList(), r.segments);
    params::ParseStyleList(params::DefaultStyleList(), r.styles);
    params::ParsePageParameters(params::DefaultPageList(), r.page);
    params::ParsePlacementRules(u"A|First;B|Last▲Judge|Previous;Judge|Last▲Judge|Last;Date|First;note▲"
                                u"60_70.9|60_70.9|80_87.9|80_87.9|Judge|20_26|1;Date|First;Clerk|Last",
                                r.placement);
    return r;
  }();
  return records;
}

void CheckParsers(std::u16string_view text) {
  Records records = BuiltinRecords();
  ParseOrInvalid([&] {
    params::ParseSegmentList(text, records.segments);
    for (const auto& [position, record] : records.segments) Require(params::HasNamePrefix(record.bookmarkName));
  });
  ParseOrInvalid([&] {
    params::ParseStyleList(text, records.styles);
    for (const auto& [kind, record] : records.styles.Records()) Require(record.kind == kind);
  });
  ParseOrInvalid([&] { params::ParsePageParameters(text, records.page); });
  ParseOrInvalid([&] { params::ParsePlacementRules(text, records.placement); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string utf8 = unicode::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  std::u16string units(size / 2, u'\0');
  for (std::size_t k = 0; k < units.size(); ++k) units[k] = char16_t(data[2 * k] | (data[2 * k + 1] << 8));
  for (const std::u16string& text : {utf8, units}) {
    CheckConversions(text);
    CheckParsers(text);
  }
  return 0;
}
