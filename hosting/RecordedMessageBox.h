#pragma once
// A message box that shows nothing and records every text it was asked to show.

#include <string>
#include <vector>

#include "control/PlatformServices.h"

namespace hosting {

class RecordedMessageBox : public control::MessageBox {
 public:
  void Show(std::u16string_view text) override { messages_.emplace_back(text); }
  const std::vector<std::u16string>& Messages() const { return messages_; }

 private:
  std::vector<std::u16string> messages_;
};

}  // namespace hosting
