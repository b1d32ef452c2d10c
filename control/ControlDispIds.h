#pragma once
// The DISPIDs that the run driver and the identity members call beyond those of the body engine
// (engine/WordDispIds.h, which they share for paragraphs, bookmarks and the undo list).

#include "automation/Dispatch.h"

namespace control::disp {
using automation::DispId;

namespace document {
constexpr DispId PrimaryApplication = 0x01;  // get, object: the application in the Primary binding
constexpr DispId Content = 0x29;
constexpr DispId AcceptAllRevisions = 0x13D;
constexpr DispId Application = 0x3E8;  // get, object: the application in the Fallback binding
}  // namespace document

namespace application {
constexpr DispId Selection = 0x05;
constexpr DispId Documents = 0x06;
constexpr DispId Visible = 0x17;
constexpr DispId Version = 0x18;
constexpr DispId ScreenUpdating = 0x1A;
}  // namespace application

namespace documents {
constexpr DispId Open = 0x0C;
}  // namespace documents

namespace range {
constexpr DispId Select = 0xFFFF;
}  // namespace range

namespace selection {
constexpr DispId ClearFormatting = 0x3F1;
}  // namespace selection

}  // namespace control::disp
