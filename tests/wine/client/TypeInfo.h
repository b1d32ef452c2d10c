#pragma once
// Reading type information the way a container or a script engine does: attributes, names and
// function descriptions copied out of an ITypeInfo and released at once.

#include <string>
#include <vector>

#include "tests/wine/client/Automation.h"

namespace client {

struct TypeSummary {
  GUID guid;
  TYPEKIND kind;
  std::wstring name;
  WORD functions, variables, implemented;
};

struct FunctionSummary {
  MEMBERID id;
  INVOKEKIND invokeKind;
  std::vector<std::wstring> names;  // the function's, then its parameters'
  std::vector<VARTYPE> parameters;
  VARTYPE result;
};

TypeSummary Summarize(ITypeInfo& info);
FunctionSummary Function(ITypeInfo& info, UINT index);

}  // namespace client
