#pragma once
// A host's event sink that counts the FinishWordStyleEvent calls it receives and the references
// held on it. It lives on the test's stack: Release never destroys it, so a test can check that
// the control gave back every reference it took.

#include <functional>

#include "com/Windows.h"

namespace client {

class CountingSink final : public IDispatch {
 public:
  // What QueryInterface answers besides IUnknown.
  enum class Answers { EventInterface, DispatchOnly, UnknownOnly };
  explicit CountingSink(Answers answers);
  CountingSink(const CountingSink&) = delete;
  CountingSink& operator=(const CountingSink&) = delete;

  // What the sink does, after counting, each time the event reaches it.
  void OnFinished(std::function<void()> action) { onFinished_ = std::move(action); }

  int Finished() const { return finished_; }
  LONG References() const { return references_; }
  // The argument count and flags of the last event.
  UINT LastArgumentCount() const { return lastArgumentCount_; }
  WORD LastFlags() const { return lastFlags_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--references_); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argumentError) override;

 private:
  Answers answers_;
  std::function<void()> onFinished_;
  LONG references_ = 0;
  int finished_ = 0;
  UINT lastArgumentCount_ = 0;
  WORD lastFlags_ = 0;
};

}  // namespace client
