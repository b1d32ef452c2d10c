#include "pagelayout/HeaderFooterBinding.h"

#include "automation/NarrowToFloat.h"
#include "automation/WordDispIds.h"
#include "pagelayout/LayoutValues.h"
#include "params/TextConventions.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

namespace {

// The factor is 28.346 exactly; the product is taken in double, then narrowed.
float TimesFactor(const AutomationObject&, std::u16string_view centimetres) {
  return automation::NarrowToFloat(params::ReadReal(centimetres) * 28.346);
}

float ByApplication(const AutomationObject& application, std::u16string_view centimetres) {
  return application.Call<float>(automation::disp::application::CentimetersToPoints, {RealValue(centimetres)});
}

Variant AlwaysZero(const params::PageRecord&) { return Variant::ByRef(Variant::Int(0)); }

Variant TrueOrFalseText(const params::PageRecord& page) {
  return Variant::ByRef(Variant::Text(page.firstPageNumber == u"true" ? u"true" : u"false"));
}

constexpr HeaderFooterBinding kPrimary{
    .needsApplication = false,
    .distanceInPoints = TimesFactor,
    .oddEvenFirstPageFlag = AlwaysZero,
    .writesDifferentFirstPage = true,
    .stylesUnnumberedFirstPage = false,
};

constexpr HeaderFooterBinding kFallback{
    .needsApplication = true,
    .distanceInPoints = ByApplication,
    .oddEvenFirstPageFlag = TrueOrFalseText,
    .writesDifferentFirstPage = false,
    .stylesUnnumberedFirstPage = true,
};

}  // namespace

const HeaderFooterBinding& HeaderFooterBindingOf(automation::HostKind host) {
  return host == automation::HostKind::Primary ? kPrimary : kFallback;
}

}  // namespace pagelayout
