#pragma once
// The journal of automation calls a docmodel word processor received, in order.

#include <cstddef>
#include <string>
#include <vector>

#include "automation/Dispatch.h"
#include "automation/Variant.h"

namespace docmodel {

struct CallRecord {
  std::u16string object;                   // "Document", "Range", "Font", ...
  std::u16string member;                   // "Paragraphs", "Item", "Size", ... ("#0x89" if unnamed)
  automation::DispId id = 0;
  automation::InvokeKind kind = automation::InvokeKind::Method;
  std::vector<std::string> argumentTypes;  // Variant::TypeName of each argument
  std::vector<automation::Variant> arguments;  // as passed; objects recorded as empty objects
  bool failed = false;                     // the call raised (refused or injected)
};

class CallJournal {
 public:
  void Record(CallRecord record);
  const std::vector<CallRecord>& Calls() const { return calls_; }
  std::size_t Size() const { return calls_.size(); }
  void Clear() { calls_.clear(); }
  // Recording is on by default; off keeps long runs cheap.
  void SetRecording(bool on) { recording_ = on; }
  bool Recording() const { return recording_; }
  // The calls of one object type's member, in order (member by name).
  std::vector<CallRecord> Of(std::u16string_view object, std::u16string_view member) const;
  // "Object.Member kind(args)" one call per line, for failure messages.
  std::string Describe() const;

 private:
  std::vector<CallRecord> calls_;
  bool recording_ = true;
};

}  // namespace docmodel
