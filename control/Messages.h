#pragma once
// The two texts the control shows the user, in a modal message box with an OK button.

#include <string_view>

namespace control::message {

// The document passed to a formatting method offers no automation interface.
inline constexpr std::u16string_view kNoDocumentInterface = u"没有取得IDispatchPtr";
// GetVersion could not start the word processor.
inline constexpr std::u16string_view kOpenFailed = u"打开失败";

}  // namespace control::message
