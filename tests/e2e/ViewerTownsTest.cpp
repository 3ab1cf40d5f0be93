// SPDX-License-Identifier: MIT
// The towns on the real viewer under the real pointer: resting on Sofia's point at the start view
// shows its tip; after the map has been turned with the toolbar it is found at its new place;
// and no tip comes while a button is held on it. The towns' points are found on the screen by
// their colour; the tip window carries its text as its name.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "support/x11test/MapRecorder.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/WindowQueries.h"
#include "tests/e2e/ViewerTest.h"
#include "tools/scenebuild/Projection.h"
#include "tools/scenebuild/TownList.h"

namespace e2e {
namespace {

constexpr std::uint32_t kTown = 0x961E14;  // (150, 30, 20)
constexpr char kSofiaTip[] = "София – 1\u202F152\u202F556 жители";
constexpr auto kTipPause = 600ms;

struct Spot {
  double X = 0, Y = 0;  // client pixels, centres at whole numbers
};

class ViewerTownsTest : public ViewerTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(RELIEF3D)); }
  void TearDown() override {
    if (FViewer && FViewer->MainWindow() != None) {
      EXPECT_EQ(FViewer->Close(), 0);
    }
  }

  // The centres of the towns' discs in the drawing of `shot`: its pixels of the towns' colour,
  // grouped where they touch.
  std::vector<Spot> Discs(const tk::TBitmap& shot) const {
    const tk::TRect d = Drawing();
    std::vector<bool> seen(shot.Pixels().size());
    std::vector<Spot> out;
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * shot.Width() + x; };
    for (int y = d.Top; y < d.Bottom; ++y)
      for (int x = d.Left; x < d.Right; ++x) {
        if (seen[at(x, y)] || shot.Pixels()[at(x, y)] != kTown) continue;
        std::vector<tk::TPoint> todo{{x, y}};
        seen[at(x, y)] = true;
        double sx = 0, sy = 0;
        int n = 0;
        while (!todo.empty()) {
          const tk::TPoint p = todo.back();
          todo.pop_back();
          sx += p.X, sy += p.Y, ++n;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int qx = p.X + dx, qy = p.Y + dy;
              if (qx < d.Left || qy < d.Top || qx >= d.Right || qy >= d.Bottom) continue;
              if (seen[at(qx, qy)] || shot.Pixels()[at(qx, qy)] != kTown) continue;
              seen[at(qx, qy)] = true;
              todo.push_back({qx, qy});
            }
        }
        out.push_back({sx / n, sy / n});
      }
    return out;
  }

  static const Spot* NearestDisc(const std::vector<Spot>& discs, Spot to, double within) {
    const Spot* best = nullptr;
    for (const Spot& s : discs)
      if (std::hypot(s.X - to.X, s.Y - to.Y) < within) {
        within = std::hypot(s.X - to.X, s.Y - to.Y);
        best = &s;
      }
    return best;
  }

  // The drawing's centre, about which a spin of the map from straight above turns the picture.
  Spot Centre() const {
    const tk::TRect d = Drawing();
    return {d.Left + d.Width() / 2.0 - 0.5, d.Top + d.Height() / 2.0 - 0.5};
  }
  static Spot Turned(Spot p, Spot about, int degrees) {
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double dx = p.X - about.X, dy = p.Y - about.Y;
    return {about.X + c * dx + s * dy, about.Y - s * dx + c * dy};  // anticlockwise on the screen
  }

  // Where Sofia's disc is at the start view: near its place from above, eye 12 units away.
  Spot SofiaAtTheStart() {
    const std::vector<scenebuild::Town> towns =
        scenebuild::ReadTowns(std::string(RELIEF_SCENE_DATA_DIR) + "/towns.txt");
    const scenebuild::Point2 sofia = scenebuild::Project(towns.at(0).Place);
    const double scale = Drawing().Height() / (2 * 12 * std::tan(std::numbers::pi / 6));
    const Spot c = Centre(), guess{c.X + sofia.X * scale, c.Y - sofia.Y * scale};
    const std::vector<Spot> discs = Discs(FStart);
    const Spot* disc = NearestDisc(discs, guess, 6);
    EXPECT_NE(disc, nullptr) << "no town's point near " << guess.X << ", " << guess.Y;
    return disc ? *disc : guess;
  }

  void MoveTo(Spot s) {
    FViewer->MovePointer({static_cast<int>(std::lround(s.X)), static_cast<int>(std::lround(s.Y))});
  }
  // The tip window showing `text`, or None when none comes within `timeout`.
  Window TipSaying(const char* text, std::chrono::milliseconds timeout = 5s) {
    const Window tip = x11test::FindWindowByName(FDisplay, text, timeout);
    return tip != None && x11test::WaitForViewable(FDisplay, tip) ? tip : None;
  }
  bool Gone(Window tip) {
    return x11test::WaitUntil(
        [&] {
          const auto now = x11test::QueryGeometry(FDisplay, tip);
          return !now || !now->Viewable;
        },
        5s);
  }
};

TEST_F(ViewerTownsTest, RestingOnSofiaShowsItsTipAndAfterATurnItIsFoundAtItsNewPlace) {
  ASSERT_GE(Discs(FStart).size(), 50u) << "the start picture shows the towns";
  const Spot sofia = SofiaAtTheStart();
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  MoveTo(sofia);
  const Window tip = TipSaying(kSofiaTip);
  ASSERT_NE(tip, None) << "no tip on Sofia's point at " << sofia.X << ", " << sofia.Y;
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  EXPECT_TRUE(Gone(tip)) << "the tip stayed after the pointer left Sofia";

  // Spun anticlockwise for a while: the whole picture of points turns about the drawing's centre
  // by the whole degrees the toolbar took; the turn is read off the towns' discs.
  ASSERT_NO_FATAL_FAILURE(Hold("Image1CenterTop", 300ms));
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  bool settled = false;
  const tk::TBitmap turned = CaptureComplete(settled);
  ASSERT_TRUE(settled);
  const std::vector<Spot> before = Discs(FStart), after = Discs(turned);
  int best = 0;
  std::size_t matched = 0;
  for (int degrees = 1; degrees < 360; ++degrees) {
    std::size_t n = 0;
    for (const Spot& s : before) n += NearestDisc(after, Turned(s, Centre(), degrees), 1.5) != nullptr;
    if (n > matched) matched = n, best = degrees;
  }
  ASSERT_GE(matched, before.size() * 9 / 10) << "the discs turned rigidly by " << best << " degrees";
  const Spot* moved = NearestDisc(after, Turned(sofia, Centre(), best), 1.5);
  ASSERT_NE(moved, nullptr);
  ASSERT_GT(std::hypot(moved->X - sofia.X, moved->Y - sofia.Y), 10) << "Sofia moved too little to tell";
  MoveTo(*moved);
  EXPECT_NE(TipSaying(kSofiaTip), None) << "Sofia not found at its new place, turned by " << best << " degrees";
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  MoveTo(sofia);  // its old place is bare map now
  std::this_thread::sleep_for(3 * kTipPause);
  EXPECT_EQ(TipSaying(kSofiaTip, 0ms), None) << "Sofia's tip where it no longer is";
}

TEST_F(ViewerTownsTest, NoTipWhileAButtonIsHeldOnATown) {
  const Spot sofia = SofiaAtTheStart();
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(LeaveButtons());
  x11test::MapRecorder mapped(FDisplay);
  MoveTo(sofia);
  x11test::PressButton(FDisplay);
  std::this_thread::sleep_for(3 * kTipPause);  // held, resting on the town
  x11test::ReleaseButton(FDisplay);
  std::this_thread::sleep_for(2 * kTipPause);  // released there: that tip waits for the pointer to leave
  EXPECT_TRUE(mapped.Mapped().empty()) << "a window was mapped while the button was held";
}

}  // namespace
}  // namespace e2e
