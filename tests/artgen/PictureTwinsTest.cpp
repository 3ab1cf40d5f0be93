// SPDX-License-Identifier: MIT
// A button's two pictures differ only inside its glyph: amber on the lit one, pale on the normal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/artgen/CommittedArtwork.h"
#include "tools/artgen/PictureTable.h"
#include "tools/artgen/Rgb.h"

namespace artgen {
namespace {

int Difference(Rgb a, Rgb b) { return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B); }

bool Amber(Rgb c) { return c.R > c.B + 60 && c.R >= c.G && c.G > c.B; }
bool Pale(Rgb c) { return c.B >= c.R && c.B >= c.G && c.B >= 180; }

// Whether any picture other than the pair itself lies on that toolbar pixel.
bool SharedWithNeighbour(const Picture& pair, int x, int y) {
  for (const Picture& other : Pictures)
    if (other.Kind != Role::Background && other.Bounds != pair.Bounds && other.Bounds.Intersects({x, y, 1, 1}))
      return true;
  return false;
}

TEST(PictureTwins, DifferOnlyInsideTheGlyphWhereLitIsAmberAndNormalPale) {
  // Pixels where the fills differ this much are glyph fill, not its antialiased edge.
  constexpr int FillDifference = 150;
  int buttons = 0;
  for (const Picture& normal : Pictures) {
    if (normal.Kind != Role::Normal) continue;
    ++buttons;
    SCOPED_TRACE(std::string(normal.Name));
    const auto active = FindPicture(std::string(normal.Name) + std::string(ActiveSuffix));
    ASSERT_TRUE(active);
    ASSERT_EQ(active->Bounds, normal.Bounds);
    const tk::TBitmap& lit = test::CommittedPicture(active->Name);
    const tk::TBitmap& plain = test::CommittedPicture(normal.Name);

    int fill = 0, outside = 0, notAmber = 0, notPale = 0;
    for (int y = 0; y < plain.Height(); ++y)
      for (int x = 0; x < plain.Width(); ++x) {
        const Rgb a = Rgb::Of(lit.Pixel(x, y));
        const Rgb n = Rgb::Of(plain.Pixel(x, y));
        if (a == n) continue;
        const int tx = normal.Bounds.Left + x, ty = normal.Bounds.Top + y;
        outside += !normal.Bounds.Inset(1).Contains({tx, ty, 1, 1}) || SharedWithNeighbour(normal, tx, ty);
        if (Difference(a, n) < FillDifference) continue;
        ++fill;
        notAmber += !Amber(a);
        notPale += !Pale(n);
      }
    EXPECT_EQ(outside, 0) << "differences on the border or under a neighbour";
    EXPECT_GE(fill, 15) << "no glyph to light";
    EXPECT_EQ(notAmber, 0);
    EXPECT_EQ(notPale, 0);
  }
  EXPECT_EQ(buttons, 13);
}

}  // namespace
}  // namespace artgen
