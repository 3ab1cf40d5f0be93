// SPDX-License-Identifier: MIT
#include "toolkit/x11/MessageIcon.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// Paints each icon into a 32 x 32 buffer and checks one chosen pixel per table case: background,
// symbol or disc. A separate test hands the painter a buffer too small for that size and expects
// it untouched.
constexpr int kSize = 32;
constexpr TColor kBackground = 0x336699;

struct TCase {
  const char* Name;
  TMessageIcon Icon;
  int X, Y;
  TColor Expected;
};

class MessageIconTest : public ::testing::TestWithParam<TCase> {};

TEST_P(MessageIconTest, PaintsTheSymbol) {
  const TCase& c = GetParam();
  // Pre-filled with a value other than the background, so the corner case passes only if the
  // painter also fills the area around the disc.
  std::vector<std::uint32_t> pixels(kSize * kSize, 0xFFFFFFFF);
  PaintMessageIcon(pixels, kSize, c.Icon, kBackground);
  // Rows follow one another without padding: (16, 20) is element 20 * 32 + 16 = 656.
  EXPECT_EQ(pixels[c.Y * kSize + c.X], c.Expected) << c.Name;
}

const TCase kCases[] = {
    {"stop: the corner shows the background", TMessageIcon::miStop, 0, 0, kBackground},
    {"stop: the crossing is white", TMessageIcon::miStop, 16, 16, clWhite},
    {"stop: the arms reach out from the centre", TMessageIcon::miStop, 11, 11, clWhite},
    {"stop: the disc is red beside the cross", TMessageIcon::miStop, 16, 5, kStopIconRed},
    {"stop: the disc is red below the cross", TMessageIcon::miStop, 16, 27, kStopIconRed},
    {"information: the bar is white", TMessageIcon::miInformation, 16, 20, clWhite},
    {"information: the dot is white", TMessageIcon::miInformation, 16, 9, clWhite},
    {"information: the disc is blue", TMessageIcon::miInformation, 8, 16, kInformationIconBlue},
};

INSTANTIATE_TEST_SUITE_P(Cases, MessageIconTest, ::testing::ValuesIn(kCases), TCaseName());

TEST(MessageIconSizeTest, WritesNothingIntoATooSmallBuffer) {
  // 10 pixels where 1024 are needed. The filler 7 would reveal even a partial write.
  std::vector<std::uint32_t> pixels(10, 7);
  PaintMessageIcon(pixels, kSize, TMessageIcon::miStop, kBackground);
  EXPECT_EQ(pixels, std::vector<std::uint32_t>(10, 7));
}

}  // namespace
}  // namespace tk
