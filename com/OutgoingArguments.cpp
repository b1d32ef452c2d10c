#include "com/OutgoingArguments.h"

#include <algorithm>

#include "com/VARIANTToVariant.h"
#include "com/VariantToVARIANT.h"

namespace com {

using automation::Variant;

OutgoingArguments::OutgoingArguments(std::span<const Variant> args) {
  values_.resize(args.size());
  for (VARIANT& value : values_) VariantInit(&value);
  try {
    Fill(args);
  } catch (...) {
    Clear();
    throw;
  }
}

void OutgoingArguments::Fill(std::span<const Variant> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    VARIANT& slot = values_[args.size() - 1 - i];
    const Variant& arg = args[i];
    if (!arg.IsReference()) {
      VariantToVARIANT(arg, &slot);
      continue;
    }
    const auto& target = arg.Target();
    auto shared = std::find_if(referenced_.begin(), referenced_.end(),
                               [&](const Referenced& r) { return r.target == target; });
    if (shared == referenced_.end()) {
      auto storage = std::make_unique<VARIANT>();
      VariantToVARIANT(*target, storage.get());
      referenced_.push_back({target, std::move(storage)});
      shared = referenced_.end() - 1;
    }
    V_VT(&slot) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&slot) = shared->storage.get();
  }
}

OutgoingArguments::~OutgoingArguments() { Clear(); }

void OutgoingArguments::Clear() noexcept {
  for (VARIANT& value : values_) {
    if (V_VT(&value) != (VT_BYREF | VT_VARIANT)) VariantClear(&value);
  }
  for (Referenced& r : referenced_) VariantClear(r.storage.get());
}

void OutgoingArguments::WriteBack() {
  for (Referenced& r : referenced_) *r.target = VARIANTToVariant(*r.storage);
}

}  // namespace com
