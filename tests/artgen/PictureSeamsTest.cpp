// SPDX-License-Identifier: MIT
// The pieces of each pad join without a seam, and every picture sits on the toolbar's gradient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/artgen/CommittedArtwork.h"
#include "tools/artgen/Gradient.h"
#include "tools/artgen/PadGeometry.h"
#include "tools/artgen/PictureTable.h"

namespace artgen {
namespace {

Rgb At(const Picture& picture, int toolbarX, int toolbarY) {
  return Rgb::Of(
      test::CommittedPicture(picture.Name).Pixel(toolbarX - picture.Bounds.Left, toolbarY - picture.Bounds.Top));
}

bool Neighbours(const Picture& a, const Picture& b) {
  return PadOf(a) != 0 && PadOf(a) == PadOf(b) && a.Bounds != b.Bounds;
}

TEST(PictureSeams, OverlappingPiecesAgreePixelForPixel) {
  int overlaps = 0;
  for (const Picture& a : Pictures)
    for (const Picture& b : Pictures) {
      if (&a >= &b || !Neighbours(a, b) || !a.Bounds.Intersects(b.Bounds)) continue;
      ++overlaps;
      int differing = 0;
      for (int y = std::max(a.Bounds.Top, b.Bounds.Top); y < std::min(a.Bounds.Bottom(), b.Bounds.Bottom()); ++y)
        for (int x = std::max(a.Bounds.Left, b.Bounds.Left); x < std::min(a.Bounds.Right(), b.Bounds.Right()); ++x)
          differing += At(a, x, y) != At(b, x, y);
      EXPECT_EQ(differing, 0) << a.Name << " over " << b.Name;
    }
  EXPECT_GT(overlaps, 0);
}

// How far the step between p1 and q0 strays from the slope on either side of it; summed over the
// channels. Smooth art gives little; a column or row lost or doubled at a cut gives a full step.
double Kink(Rgb p0, Rgb p1, Rgb q0, Rgb q1) {
  const auto channel = [](int a0, int a1, int b0, int b1) {
    return std::abs((b0 - a1) - ((a1 - a0) + (b1 - b0)) / 2.0);
  };
  return channel(p0.R, p1.R, q0.R, q1.R) + channel(p0.G, p1.G, q0.G, q1.G) + channel(p0.B, p1.B, q0.B, q1.B);
}

// A line of pixels running across an edge: Pixel(k) is k steps past it, k < 0 on the first piece.
struct Crossing {
  const Picture* First;
  const Picture* Second;
  int X, Y, Dx, Dy;  // the second piece's first pixel, and the step across
  Rgb Pixel(int k) const { return At(k < 0 ? *First : *Second, X + k * Dx, Y + k * Dy); }
};

// Along an edge where two pieces meet, the art must run on as smoothly as it does just inside
// each of them: a piece cut a pixel off shows up as a kink at the edge.
TEST(PictureSeams, AbuttingPiecesShowNoKink) {
  int edges = 0;
  for (const Picture& a : Pictures)
    for (const Picture& b : Pictures) {
      if (!Neighbours(a, b)) continue;
      std::vector<Crossing> line;
      if (a.Bounds.Right() == b.Bounds.Left)  // a left of b
        for (int y = std::max(a.Bounds.Top, b.Bounds.Top); y < std::min(a.Bounds.Bottom(), b.Bounds.Bottom()); ++y)
          line.push_back({&a, &b, b.Bounds.Left, y, 1, 0});
      else if (a.Bounds.Bottom() == b.Bounds.Top)  // a above b
        for (int x = std::max(a.Bounds.Left, b.Bounds.Left); x < std::min(a.Bounds.Right(), b.Bounds.Right()); ++x)
          line.push_back({&a, &b, x, b.Bounds.Top, 0, 1});
      if (line.empty()) continue;
      ++edges;
      double across = 0, first = 0, second = 0;
      for (const Crossing& c : line) {
        across += Kink(c.Pixel(-2), c.Pixel(-1), c.Pixel(0), c.Pixel(1));
        first += Kink(c.Pixel(-4), c.Pixel(-3), c.Pixel(-2), c.Pixel(-1));
        second += Kink(c.Pixel(0), c.Pixel(1), c.Pixel(2), c.Pixel(3));
      }
      const double n = static_cast<double>(line.size());
      EXPECT_LE(across / n, 1.25 * std::max(first, second) / n + 1)
          << a.Name << " | " << b.Name << ": kink " << across / n << " at the edge, " << first / n << " and "
          << second / n << " inside";
    }
  EXPECT_GT(edges, 0);
}

// Whether a round part of a control, or the soft shadow around it, can reach that toolbar pixel.
bool UnderRoundPart(int x, int y) {
  constexpr double ShadowReach = 5;
  for (const Sphere& s : {RotationSphere, PanZoomSphere, ResetSocket})
    if ((Point{x + 0.5, y + 0.5} - s.Centre).Length() < s.Radius + ShadowReach) return true;
  return false;
}

TEST(PictureSeams, EveryPictureEdgeIsTheGradientWhereNothingCoversIt) {
  for (const Picture& picture : Pictures) {
    if (picture.Kind == Role::Background) continue;
    SCOPED_TRACE(std::string(picture.Name));
    const Rect r = picture.Bounds;
    int checked = 0, wrong = 0;
    for (int y = r.Top; y < r.Bottom(); ++y)
      for (int x = r.Left; x < r.Right(); ++x) {
        const bool edge = y == r.Top || y == r.Bottom() - 1 || x == r.Left || x == r.Right() - 1;
        if (!edge || UnderRoundPart(x, y)) continue;
        ++checked;
        wrong += At(picture, x, y) != ToolbarGradient(y);
      }
    EXPECT_EQ(wrong, 0) << "of " << checked << " edge pixels off the gradient";
  }
}

TEST(PictureSeams, BackgroundStripIsTheGradientInEveryColumn) {
  const tk::TBitmap& strip = test::CommittedPicture("ImageReliefToolbar");
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x) ASSERT_EQ(Rgb::Of(strip.Pixel(x, y)), ToolbarGradient(y)) << x << ", " << y;
  EXPECT_EQ(Rgb::Of(strip.Pixel(0, 0)), GradientTop);
  EXPECT_EQ(Rgb::Of(strip.Pixel(0, strip.Height() - 1)), GradientBottom);
}

}  // namespace
}  // namespace artgen
