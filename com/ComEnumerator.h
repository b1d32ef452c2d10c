#pragma once
// A COM enumerator (IEnumConnectionPoints, IEnumConnections, ...) over a snapshot of items taken
// when it is made: Next hands out copies the caller owns (interfaces AddRef'd), Skip, Reset, and
// Clone, which shares the snapshot and starts at the same place.

#include <memory>
#include <vector>

#include "com/ComObject.h"

namespace com {

// HandOut(stored) gives the caller's copy of one item: an overload per kind of item.
inline IConnectionPoint* HandOut(const ComPtr<IConnectionPoint>& point) { return ComPtr<IConnectionPoint>(point).Detach(); }

// One connected sink of a connection point.
struct Connection {
  ComPtr<IUnknown> sink;
  DWORD cookie;
};
inline CONNECTDATA HandOut(const Connection& connection) {
  return {ComPtr<IUnknown>(connection.sink).Detach(), connection.cookie};
}

template <class Enum, const IID& kEnumIid, class Item, class Stored>
class ComEnumerator final : public ComObject<Enum> {
 public:
  using Items = std::vector<Stored>;
  explicit ComEnumerator(std::shared_ptr<const Items> items, std::size_t next = 0)
      : items_(std::move(items)), next_(next) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
    if (result == nullptr) return E_POINTER;
    *result = nullptr;
    if (iid == IID_IUnknown || iid == kEnumIid) return this->Answer(static_cast<Enum*>(this), result);
    return E_NOINTERFACE;
  }

  HRESULT STDMETHODCALLTYPE Next(ULONG count, Item* items, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (items == nullptr) return E_POINTER;
    if (fetched == nullptr && count != 1) return E_INVALIDARG;
    ULONG given = 0;
    while (given < count && next_ < items_->size()) items[given++] = HandOut((*items_)[next_++]);
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const std::size_t left = items_->size() - next_;
    next_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Clone(Enum** copy) override {
    if (copy == nullptr) return E_POINTER;
    *copy = MakeComObject<ComEnumerator>(items_, next_).Detach();
    return S_OK;
  }

 private:
  std::shared_ptr<const Items> items_;
  std::size_t next_;
};

using ConnectionPointEnumerator =
    ComEnumerator<IEnumConnectionPoints, IID_IEnumConnectionPoints, IConnectionPoint*, ComPtr<IConnectionPoint>>;
using ConnectionEnumerator = ComEnumerator<IEnumConnections, IID_IEnumConnections, CONNECTDATA, Connection>;

// A new enumerator over `items`, as the interface the caller asked for.
template <class Enumerator>
auto* EnumeratorOf(typename Enumerator::Items items) {
  return MakeComObject<Enumerator>(std::make_shared<const typename Enumerator::Items>(std::move(items))).Detach();
}

}  // namespace com
