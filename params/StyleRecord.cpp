#include "params/StyleRecord.h"

namespace params {

StyleRecord& StyleTable::Lookup(const std::u16string& kind) {
  auto [it, inserted] = records_.try_emplace(kind);
  if (inserted) it->second.kind = kind;
  return it->second;
}

const StyleRecord* StyleTable::Find(const std::u16string& kind) const {
  auto it = records_.find(kind);
  return it == records_.end() ? nullptr : &it->second;
}

}  // namespace params
