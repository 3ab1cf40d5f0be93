// SPDX-License-Identifier: MIT
#include "toolkit/x11/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// Every character (not byte) is 10 pixels wide.
int Measure(std::string_view s) {
  int chars = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte Cyrillic
  // letter measures 10, not 20.
  for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
  return chars * 10;
}

struct TCase {
  const char* Name;
  std::string Text;
  int MaxWidth;
  int MaxLines;
  std::vector<std::string> Expected;
};

class TextWrapTest : public ::testing::TestWithParam<TCase> {};

TEST_P(TextWrapTest, BreaksIntoLines) {
  const TCase& c = GetParam();
  // The width function is passed in, so wrapping is tested without a font or a server.
  EXPECT_EQ(WrapText(c.Text, c.MaxWidth, c.MaxLines, Measure), c.Expected) << c.Name;
}

// A line may fill the width exactly: "aaa bbb" is 70 of 70. The space at a break is dropped, and a
// final line feed adds no empty line. The ellipsis is not counted against the width: "bb" with it
// measures 30 where 20 is allowed.
const TCase kCases[] = {
    {"empty text has no lines", "", 100, 10, {}},
    {"a short text stays whole", "ReadInt", 100, 10, {"ReadInt"}},
    {"between words", "aaa bbb ccc", 70, 10, {"aaa bbb", "ccc"}},
    {"at line feeds, keeping empty lines", "one\n\ntwo\r\n", 100, 10, {"one", "", "two"}},
    {"a long word between characters", "abcdefghij", 40, 10, {"abcd", "efgh", "ij"}},
    {"never inside a character", "\xD0\x91\xD1\x8A\xD0\xBB\xD0\xB3", 20, 10, {"\xD0\x91\xD1\x8A", "\xD0\xBB\xD0\xB3"}},
    {"cut short with an ellipsis", "aa bb cc dd", 20, 2, {"aa", "bb\xE2\x80\xA6"}},
    {"a cut inside a long word", "abcdefgh", 20, 2, {"ab", "cd\xE2\x80\xA6"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextWrapTest, ::testing::ValuesIn(kCases), TCaseName());

}  // namespace
}  // namespace tk
