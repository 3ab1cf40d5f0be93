// SPDX-License-Identifier: MIT
// What the drawing rules give on real pixels: the test scene is a flat 6 x 6 terrain of four
// quadrants seen from the start view (see MakeFixtures.cpp), upper left an overlay at exactly
// the terrain's drawn depth, upper right a green overlay under a blue one at equal depth, lower
// left a stippled yellow overlay, lower right bare lit terrain.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "support/realwindow/RealWindow.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00, kBlack = 0;

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
  for (int s : {0, 8, 16}) {
    if (std::abs(Channel(a, s) - Channel(b, s)) > tolerance) return false;
  }
  return true;
}

// Pixels per scene unit at the start view: the panel's height spans 2 * 12 * tan(30 deg).
double Scale(const tk::TBitmap& f) { return f.Height() / (2.0 * 12.0 * std::tan(M_PI / 6)); }

// The pixel showing scene point (x, y) from the start view: placed on GL's bottom-up rows, then
// turned to the frame's top-down ones. Scene y grows upwards, frame y downwards.
struct Pixel {
  int X, Y;
};
Pixel At(const tk::TBitmap& f, double x, double y) {
  const int glRow = static_cast<int>(std::lround(f.Height() / 2.0 + y * Scale(f)));
  return {static_cast<int>(std::lround(f.Width() / 2.0 + x * Scale(f))), f.Height() - 1 - glRow};
}

TEST(Rendering, StartViewFramesTheOriginAndTheRules) {
  RealWindow window;
  window.View().DrawScene();
  const tk::TBitmap f = window.Read();
  const double s = Scale(f);
  ASSERT_GT(s, 15.0);

  // The origin lies at the panel's centre: the quadrants meet there.
  const Pixel c = At(f, 0, 0);
  EXPECT_TRUE(Near(f.Pixel(c.X - 3, c.Y - 3), kRed));
  EXPECT_TRUE(Near(f.Pixel(c.X + 3, c.Y - 3), kBlue));
  // The terrain ends 3 units out: black beyond.
  const Pixel edge = At(f, 3.2, 0);
  EXPECT_EQ(f.Pixel(edge.X, edge.Y), kBlack);
  const Pixel inside = At(f, 2.8, -1.5);
  EXPECT_NE(f.Pixel(inside.X, inside.Y), kBlack);

  // An overlay at the terrain's own depth stays; of two overlays at equal depth the later wins.
  for (double x : {-2.5, -1.5, -0.5}) {
    const Pixel p = At(f, x, 1.5);
    EXPECT_EQ(f.Pixel(p.X, p.Y), kRed) << x;
    const Pixel q = At(f, -x, 1.5);
    EXPECT_EQ(f.Pixel(q.X, q.Y), kBlue) << -x;
  }

  // The stipple lets through exactly the pixels with x + y even in GL's window coordinates.
  const Pixel st = At(f, -1.5, -1.5);
  const std::uint32_t terrain = f.Pixel(At(f, 1.5, -1.5).X, At(f, 1.5, -1.5).Y);
  for (int y = st.Y - 8; y <= st.Y + 8; ++y) {
    for (int x = st.X - 8; x <= st.X + 8; ++x) {
      const std::uint32_t got = f.Pixel(x, y);
      if ((x + (f.Height() - 1 - y)) % 2 == 0) {
        EXPECT_EQ(got, kYellow) << x << "," << y;
      } else {
        EXPECT_NE(got, kYellow) << x << "," << y;
      }
    }
  }
  // The bare terrain is lit by the light at (3, 3, 3) in eye coordinates. (1.5, -1.5) lies on
  // the diagonal of its triangles between (0, -3) and (3, 0), whose diffuse terms are 0.9129
  // and 0.9806; the stored grey 128/255 takes half of their mean. GL's default global ambient
  // 0.2 adds to it: the first colour-material call tracked the ambient part and gave it the
  // current colour, white, before the second call moved the tracking to the diffuse part.
  const double expected = 255.0 * (0.2 + 128.0 / 255.0 * (0.91287 + 0.98058) / 2);
  EXPECT_NEAR(Channel(terrain, 16), expected, 3.0);
  EXPECT_EQ(Channel(terrain, 16), Channel(terrain, 0)) << "grey stays grey";
}

TEST(Rendering, TurningChangesTheShadingBecauseTheLightStaysWithTheViewer) {
  RealWindow window;
  TForm3DView& view = window.View();
  view.DrawScene();
  tk::TBitmap f = window.Read();
  const Pixel p = At(f, 0.5, -0.5);
  const std::uint32_t before = f.Pixel(p.X, p.Y);
  for (int i = 0; i < 30; ++i) view.ApplyAction(10, 4);  // turn about the vertical axis
  f = window.Read();
  const std::uint32_t after = f.Pixel(p.X, p.Y);
  EXPECT_NE(before, after);
  EXPECT_EQ(Channel(after, 16), Channel(after, 0)) << "still grey, only brighter or darker";
}

TEST(Rendering, FormPaintAndPanelPaintGiveTheSamePicture) {
  RealWindow window;
  TForm3DView& view = window.View();
  for (int i = 0; i < 7; ++i) view.ApplyAction(10, 2);
  view.FormPaint(&view);
  const tk::TBitmap byForm = window.Read();
  view.GLPanel()->Invalidate();
  view.GLPanel()->Update();
  const tk::TBitmap byPanel = window.Read();
  EXPECT_TRUE(byForm == byPanel);
}

}  // namespace
