// SPDX-License-Identifier: MIT
// Alignment, anchors, the form's frame allowance and its size limits.
#include "ToolkitTest.h"

namespace toolkit_test {
namespace {

using tk::TRect;

// Checks where controls end up when a parent or form changes size, by setting bounds and reading
// them back. Resizes made by the program are read at once, while those made by the user pass
// through the backend's queue and need App.ProcessMessages first. Two sizes run through the tests:
// the outer size, used by SetBounds and the constraints, and the client size, which the backend's
// window has. They differ by 8 in width and 27 in height.
class LayoutTest : public ToolkitTest {};

TEST_F(LayoutTest, AnchorsKeepTheDistancesOfTheLayoutTheyWereSetIn) {
  struct Case {
    tk::TAnchors Anchors;
    bool Hidden;  // a hidden control follows too, so it is in place when shown
    TRect Expected;
  };
  using enum tk::TAnchorKind;
  // The panel grows by 50 and 30. A right anchor alone moves the picture from 60 to 110, and with
  // a left anchor it widens it from 30 to 80. A bottom anchor likewise moves it from 10 to 40 or
  // heightens it from 20 to 50.
  const Case cases[] = {
      {akLeft | akTop, false, TRect::FromBounds(60, 10, 30, 20)},
      {akTop | akRight, false, TRect::FromBounds(110, 10, 30, 20)},
      {akTop | akRight, true, TRect::FromBounds(110, 10, 30, 20)},
      {akLeft | akTop | akRight, false, TRect::FromBounds(60, 10, 80, 20)},
      {akLeft | akBottom, false, TRect::FromBounds(60, 40, 30, 20)},
      {akLeft | akTop | akBottom, false, TRect::FromBounds(60, 10, 30, 50)},
      {akRight | akBottom, true, TRect::FromBounds(110, 40, 30, 20)},
  };
  tk::TForm& form = NewForm(300, 200);
  auto& panel = Add<tk::TPanel>(form, "P", TRect::FromBounds(0, 0, 100, 50));
  panel.SetBevelOuter(tk::bvNone);
  for (const Case& c : cases) {
    // The anchors keep distances measured at this size, so the panel must have it before the
    // picture is added.
    panel.SetBounds(0, 0, 100, 50);
    tk::TImage& x = AddPicture(panel, "X", TRect::FromBounds(60, 10, 30, 20), 0);
    x.SetAnchors(c.Anchors);
    x.SetVisible(!c.Hidden);
    panel.SetBounds(0, 0, 150, 80);
    EXPECT_EQ(x.BoundsRect(), c.Expected) << int(c.Anchors);
    // Shrinking back must give the starting bounds exactly, so an error left by the first resize
    // would show here.
    panel.SetBounds(0, 0, 100, 50);
    EXPECT_EQ(x.BoundsRect(), TRect::FromBounds(60, 10, 30, 20)) << int(c.Anchors);
    delete &x;
  }
}

TEST_F(LayoutTest, ProgramMovingAnAnchoredControlMovesWhatItsAnchorsKeep) {
  tk::TForm& form = NewForm(100, 100);
  tk::TImage& x = AddPicture(form, "X", TRect::FromBounds(60, 10, 30, 20), 0);
  x.SetAnchors(tk::akTop | tk::akRight);
  x.SetLeft(50);  // now 20 from the right edge
  // 200 - 20 - 30 = 150. The distance of 10 from before the move would have given 160.
  form.SetClientSize(200, 100);
  EXPECT_EQ(x.Left(), 150);
}

TEST_F(LayoutTest, TopAndClientAlignmentFillTheAlignRectInCreationOrder) {
  tk::TForm& form = NewForm(392, 373);
  // Alignment replaces the left, top and width given here and keeps the height of 89.
  auto& toolbar = Add<tk::TPanel>(form, "Toolbar", TRect::FromBounds(5, 5, 10, 89));
  toolbar.SetAlign(tk::alTop);
  auto& display = Add<tk::TPanel>(form, "Display", {});
  // The bevel takes one pixel from each side of the area for children, which is why Inner starts
  // at (1,1).
  display.SetBevelOuter(tk::bvLowered);
  display.SetAlign(tk::alClient);
  auto& inner = Add<tk::TPanel>(display, "Inner", {});
  inner.SetAlign(tk::alClient);

  struct Case {
    int ClientWidth, ClientHeight;
    TRect Toolbar, Display, Inner;
  };
  // These rectangles are left, top, right, bottom. In the last row the toolbar keeps its 89
  // although the client height is 50, Display collapses to zero height at the bottom edge, and
  // Inner gets zero height rather than a negative one.
  const Case cases[] = {
      {392, 373, {0, 0, 392, 89}, {0, 89, 392, 373}, {1, 1, 391, 283}},
      {592, 473, {0, 0, 592, 89}, {0, 89, 592, 473}, {1, 1, 591, 383}},
      {100, 50, {0, 0, 100, 89}, {0, 50, 100, 50}, {1, 1, 99, 1}},  // no room below the toolbar
  };
  for (const Case& c : cases) {
    form.SetClientSize(c.ClientWidth, c.ClientHeight);
    EXPECT_EQ(toolbar.BoundsRect(), c.Toolbar) << c.ClientWidth;
    EXPECT_EQ(display.BoundsRect(), c.Display) << c.ClientWidth;
    EXPECT_EQ(inner.BoundsRect(), c.Inner) << c.ClientWidth;
  }
}

TEST_F(LayoutTest, FormSizeIsTheClientAreaPlusTheFrameAllowance) {
  tk::TForm& form = NewForm(10, 10);
  form.SetBounds(0, 0, 400, 400);
  EXPECT_EQ(form.ClientWidth(), 392);
  EXPECT_EQ(form.ClientHeight(), 373);
  const auto* window = Screen.Window(form.Handle());
  EXPECT_EQ(window->Bounds.Width(), 392);
  EXPECT_EQ(window->Bounds.Height(), 373);
}

class FormLimitsTest : public LayoutTest {
 protected:
  FormLimitsTest() {
    // Minimum width and height, then maximum width and height, all as outer sizes.
    Form.SetConstraints({400, 400, 800, 600});
    Form.OnResize = tk::TNotifyEvent(this, &FormLimitsTest::FormResize);
    ShowAndPaint(Form);
    // Drops whatever showing the form recorded, so a test sees only the resizes it causes.
    Resizes.clear();
  }
  void FormResize(tk::TObject*) { Resizes.push_back(Child.Width()); }

  tk::TForm& Form = NewForm(392, 373);
  // Its initializer adds the panel to Form, so it has to be declared after Form.
  tk::TPanel& Child = [this]() -> tk::TPanel& {
    auto& p = Add<tk::TPanel>(Form, "Child", {});
    p.SetAlign(tk::alClient);
    return p;
  }();
  std::vector<int> Resizes;  // the child's width as each OnResize saw it
};

TEST_F(FormLimitsTest, UserCannotResizeBeyondTheLimits) {
  struct Case {
    int ClientWidth, ClientHeight;  // what the user drags the window to
    int Width, Height;              // outer size the form keeps
  };
  // The frame is added before clamping, and each direction is clamped by itself: 1000x300 becomes
  // 1008x327 outside, then 800x400. 792x573 lands exactly on the maximum.
  const Case cases[] = {
      {500, 400, 508, 427}, {1000, 1000, 800, 600}, {100, 100, 400, 400}, {792, 573, 800, 600}, {1000, 300, 800, 400},
  };
  for (const Case& c : cases) {
    Screen.ResizeByUser(Form.Handle(), c.ClientWidth, c.ClientHeight);
    App.ProcessMessages();
    EXPECT_EQ(Form.Width(), c.Width) << c.ClientWidth << "x" << c.ClientHeight;
    EXPECT_EQ(Form.Height(), c.Height) << c.ClientWidth << "x" << c.ClientHeight;
    // The backend was told the clamped size: the window has the form's client size.
    const TRect bounds = Screen.Window(Form.Handle())->Bounds;
    EXPECT_EQ(bounds.Width(), Form.ClientWidth());
    EXPECT_EQ(bounds.Height(), Form.ClientHeight());
    EXPECT_EQ(Child.Width(), Form.ClientWidth());
  }
}

TEST_F(FormLimitsTest, ProgramCannotResizeBeyondTheLimitsEither) {
  Form.SetBounds(0, 0, 2000, 50);
  EXPECT_EQ(Form.Width(), 800);
  EXPECT_EQ(Form.Height(), 400);
}

TEST_F(FormLimitsTest, LimitsReachTheBackendAsClientSizes) {
  const auto* window = Screen.Window(Form.Handle());
  // The limits less the frame: 400 - 8 = 392 and 400 - 27 = 373, and for the maximum 792 and 573.
  EXPECT_EQ(window->MinSize, (tk::TSize{392, 373}));
  EXPECT_EQ(window->MaxSize, (tk::TSize{792, 573}));
}

TEST_F(FormLimitsTest, OnResizeComesAfterTheChildrenWereRealigned) {
  Screen.ResizeByUser(Form.Handle(), 500, 400);
  App.ProcessMessages();
  Screen.ResizeByUser(Form.Handle(), 500, 400);  // same size again: no resize
  App.ProcessMessages();
  // A handler called before the realignment would have recorded the old width, 392.
  EXPECT_EQ(Resizes, std::vector<int>{500});
}

TEST_F(LayoutTest, DesktopCenteredFormIsCentredOnFirstShowOnly) {
  tk::TForm& form = NewForm(392, 373);
  form.SetLeft(352);
  form.SetPosition(tk::poDesktopCenter);
  form.Show();
  // Centring uses the outer size on a 1280x1024 desktop and overrides the 352 set before: left
  // 440, top 312.
  EXPECT_EQ(form.Left(), (1280 - 400) / 2);
  EXPECT_EQ(form.Top(), (1024 - 400) / 2);
  const TRect bounds = Screen.Window(form.Handle())->Bounds;
  // The window is the client area, so it starts half the frame's width inside the form's left
  // edge.
  EXPECT_EQ(bounds.Left, form.Left() + tk::kFrameWidth / 2);
  form.Hide();
  form.SetLeft(10);
  form.Show();
  EXPECT_EQ(form.Left(), 10);
}

}  // namespace
}  // namespace toolkit_test
