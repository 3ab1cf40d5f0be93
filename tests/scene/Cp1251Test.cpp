// SPDX-License-Identifier: MIT
// The blob's code page both ways: every assigned byte comes back from its UTF-8, and UTF-8 that
// is malformed or holds what windows-1251 lacks is refused rather than written as something else.
#include <gtest/gtest.h>

#include "scene/Cp1251.h"

namespace {

TEST(Cp1251, EveryAssignedByteSurvivesTheRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << std::hex << b;
  }
  EXPECT_EQ(Cp1251ToUtf8("\xD1\xEE\xF4\xE8\xFF"), "София");
  EXPECT_EQ(Utf8ToCp1251("Русе – № 1"), "\xD0\xF3\xF1\xE5 \x96 \xB9 1");
  EXPECT_EQ(Utf8ToCp1251(""), "");
}

TEST(Cp1251, RefusesMalformedUtf8AndCharactersItLacks) {
  const char* const refused[] = {
      "\xD1",              // cut short
      "\x80",              // a continuation byte alone
      "\xC0\xAF",          // overlong
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "Αθήνα",             // Greek
      "\xEF\xBF\xBD",      // U+FFFD, which only stands for the unassigned byte
  };
  for (const char* text : refused) EXPECT_EQ(Utf8ToCp1251(text), std::nullopt) << text;
}

}  // namespace
