#pragma once
// A host's event sink that counts the FinishWordStyleEvent calls it receives and the references
// held on it. It lives on the test's stack (StackDispatch).

#include <functional>

#include "tests/wine/client/StackDispatch.h"

namespace client {

class CountingSink final : public StackDispatch {
 public:
  // What QueryInterface answers besides IUnknown.
  enum class Answers { EventInterface, DispatchOnly, UnknownOnly };
  explicit CountingSink(Answers answers);

  // What the sink does, after counting, each time the event reaches it.
  void OnFinished(std::function<void()> action) { onFinished_ = std::move(action); }

  int Finished() const { return finished_; }
  // The argument count and flags of the last event.
  UINT LastArgumentCount() const { return lastArgumentCount_; }
  WORD LastFlags() const { return lastFlags_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argumentError) override;

 private:
  Answers answers_;
  std::function<void()> onFinished_;
  int finished_ = 0;
  UINT lastArgumentCount_ = 0;
  WORD lastFlags_ = 0;
};

}  // namespace client
