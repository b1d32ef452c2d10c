#pragma once
// The methods of `_DQuorinFormat`, declared once as data: the portable dispatch entry (which the
// Windows module's IDispatch and the tools call), the lookup of names for script callers and the
// type-library checks all read this table: DISPIDs, kinds, parameters and their conversion.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "automation/AutomationObject.h"
#include "automation/Dispatch.h"
#include "automation/Variant.h"

namespace control {

class CQuorinFormatCtrl;

// How a parameter is declared. The entry accepts both text forms as text; the type library
// declares SetWordStyle's texts as LPWSTR, all other texts as BSTR.
enum class ParameterType { Document, Bstr, Lpwstr };

// What a method answers. The entry returns `result`; the type library declares `declaredResult`
// (they differ only for SetWordStyle, whose declared 32-bit integer is never returned).
enum class ResultType { None, Int32, Text };

struct ParameterInfo {
  std::u16string_view name;
  ParameterType type;
};

// The arguments of one call after checking: the document (empty when the caller passed no object
// or a null one) and the texts in declaration order, never null. A text argument is shared with
// the caller's variant, not copied: the segment list is the largest text of a run.
struct MethodArguments {
  automation::AutomationObject document;
  std::vector<std::shared_ptr<const std::u16string>> texts;
};

struct MethodInfo {
  automation::DispId id;
  std::u16string_view name;
  automation::InvokeKind kind;  // Method for all seven: the interface has no properties
  std::span<const ParameterInfo> parameters;
  ResultType result;
  ResultType declaredResult;
  // Calls the member on `control`; gives the result variant.
  automation::Variant (*call)(CQuorinFormatCtrl& control, const MethodArguments& arguments);
};

// The seven methods, DISPIDs 1 to 7. All are invoked as methods; the interface has no properties.
std::span<const MethodInfo> DispatchMethods();

// The method with this DISPID, or null.
const MethodInfo* FindMethod(automation::DispId id);
// The method of this name compared case-insensitively (ASCII letters), or null.
const MethodInfo* FindMethodByName(std::u16string_view name);

// True when the argument at `position` of the method `id` is a document: the Windows shell asks
// its object for IDispatch by QueryInterface and passes the answer, or an empty object when the
// object refuses.
bool IsDocumentParameter(automation::DispId id, std::size_t position);

// Checks `args` against `method`'s parameters and converts them: a wrong count raises
// DispatchRefusal kBadParamCount; a text parameter takes what converts to text as
// VariantChangeType converts it (numbers, booleans, empty), anything else is refused with
// kTypeMismatch and its position; a document parameter that is not an object (empty, null, a
// number, a text) or an empty one (an object without IDispatch) gives an empty document, which
// the methods answer with their message.
MethodArguments CheckArguments(const MethodInfo& method, std::span<const automation::Variant> args);

}  // namespace control
