#include "control/Guid.h"

#include <gtest/gtest.h>

#include "control/Identity.h"

namespace control {
namespace {

TEST(Guid, ParsesFieldsInEitherCaseWithOrWithoutBraces) {
  const Guid expected{0x5C3E7A10, 0x6B2D, 0x4F81, {0x9E, 0x4A, 0x2D, 0x7C, 0x0B, 0x8F, 0x3A, 0x61}};
  EXPECT_EQ(Guid::Parse(u"{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}"), expected);
  EXPECT_EQ(Guid::Parse(u"5c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61"), expected);
  EXPECT_EQ(identity::kControlClsid, expected);
}

TEST(Guid, FormatsRegistryAndBareLowerCaseForms) {
  const Guid guid = Guid::Parse(u"{0000010A-0000-0000-C000-000000000046}");
  EXPECT_EQ(guid.Format(), u"{0000010A-0000-0000-C000-000000000046}");
  EXPECT_EQ(guid.Format({.braces = false, .upperCase = false}), u"0000010a-0000-0000-c000-000000000046");
}

TEST(Guid, RejectsMalformedText) {
  for (const char16_t* text : {u"", u"{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61", u"5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A6",
                               u"5C3E7A10-6B2D-4F81-9E4A+2D7C0B8F3A61", u"5C3E7A1G-6B2D-4F81-9E4A-2D7C0B8F3A61",
                               u"(5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61)"}) {
    EXPECT_THROW(Guid::Parse(text), std::invalid_argument) << std::u16string_view(text).size();
  }
}

}  // namespace
}  // namespace control
