// SPDX-License-Identifier: MIT
#include "toolkit/x11/PixelLayout.h"

#include <gtest/gtest.h>

#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// Checks the conversion between 24-bit 0xRRGGBB colours and pixels of an X visual given by its
// three channel masks. Each case builds a layout, converts its colour to a pixel and that pixel
// back, with a separate read-back value because narrow channels lose bits.
struct TCase {
  const char* Name;
  unsigned long RedMask, GreenMask, BlueMask;
  TColor Colour;
  unsigned long Pixel;
  TColor Back;  // the colour read back from Pixel
};

class PixelLayoutTest : public ::testing::TestWithParam<TCase> {};

TEST_P(PixelLayoutTest, ConvertsBothWays) {
  const TCase& c = GetParam();
  const TPixelLayout layout(c.RedMask, c.GreenMask, c.BlueMask);
  EXPECT_EQ(layout.Pixel(c.Colour), c.Pixel) << c.Name;
  EXPECT_EQ(layout.Colour(c.Pixel), c.Back) << c.Name;
}

// In the orange case, green 0x80 keeps its top six bits, 32, and spreading 32 of 63 back over 0 to
// 255 gives 0x82, not 0x80.
const TCase kCases[] = {
    {"our own layout", 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0x123456, 0x123456},
    {"blue first", 0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x563412, 0x123456},
    {"16-bit 5-6-5 white", 0xF800, 0x07E0, 0x001F, 0xFFFFFF, 0xFFFF, 0xFFFFFF},
    {"16-bit 5-6-5 orange", 0xF800, 0x07E0, 0x001F, 0xFF8000, 0xFC00, 0xFF8200},
    {"30-bit 10-10-10", 0x3FF00000, 0x000FFC00, 0x000003FF, 0xFF0080, 0x3FF00202, 0xFF0080},
};

INSTANTIATE_TEST_SUITE_P(Cases, PixelLayoutTest, ::testing::ValuesIn(kCases), TCaseName());

TEST(PixelLayoutDirectTest, OnlyOurOwnLayoutNeedsNoConversion) {
  EXPECT_TRUE(TPixelLayout(0xFF0000, 0xFF00, 0xFF).IsRgb888());
  EXPECT_FALSE(TPixelLayout(0xFF, 0xFF00, 0xFF0000).IsRgb888());
  EXPECT_FALSE(TPixelLayout(0xF800, 0x07E0, 0x001F).IsRgb888());
}

}  // namespace
}  // namespace tk
