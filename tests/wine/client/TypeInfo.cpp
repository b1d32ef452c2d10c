#include "tests/wine/client/TypeInfo.h"

namespace client {

TypeSummary Summarize(ITypeInfo& info) {
  TYPEATTR* attributes = nullptr;
  Require(info.GetTypeAttr(&attributes), "GetTypeAttr");
  TypeSummary summary{attributes->guid, attributes->typekind, L"", attributes->cFuncs, attributes->cVars,
                      attributes->cImplTypes};
  info.ReleaseTypeAttr(attributes);
  BSTR name = nullptr;
  Require(info.GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), "GetDocumentation");
  summary.name.assign(name, SysStringLen(name));
  SysFreeString(name);
  return summary;
}

FunctionSummary Function(ITypeInfo& info, UINT index) {
  FUNCDESC* description = nullptr;
  Require(info.GetFuncDesc(index, &description), "GetFuncDesc");
  FunctionSummary summary{description->memid, description->invkind, {}, {}, description->elemdescFunc.tdesc.vt};
  for (SHORT i = 0; i < description->cParams; ++i) summary.parameters.push_back(description->lprgelemdescParam[i].tdesc.vt);
  std::vector<BSTR> names(description->cParams + 1u, nullptr);
  UINT count = 0;
  const HRESULT hr = info.GetNames(description->memid, names.data(), static_cast<UINT>(names.size()), &count);
  info.ReleaseFuncDesc(description);
  Require(hr, "GetNames");
  for (UINT i = 0; i < count; ++i) {
    summary.names.emplace_back(names[i], SysStringLen(names[i]));
    SysFreeString(names[i]);
  }
  return summary;
}

}  // namespace client
