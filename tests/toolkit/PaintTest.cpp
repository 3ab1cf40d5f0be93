// SPDX-License-Identifier: MIT
// What reaches the screen: painting when idle, stacking, visibility, clipping, bevels, mapping.
#include "ToolkitTest.h"

namespace toolkit_test {
namespace {

using tk::TRect;

// Checks painting by its results: colours on the composed screen, the count of puts into a window
// and the backend's log. Tests put controls on one 200x100 form, show and paint it, change
// something and run App.ProcessMessages before they read, because a change reaches the screen only
// when the loop is idle. ScreenPixel takes a point in the coordinates of the control it is given.
// Pictures are painted into their parent's window, while panels have windows of their own whose
// mapping can be checked.
constexpr tk::TColor kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class PaintTest : public ToolkitTest {
 protected:
  tk::TForm& Form = NewForm(200, 100);
};

TEST_F(PaintTest, OverlappingPicturesStackInCreationOrderAndHiddenOnesVanish) {
  tk::TImage& lower = AddPicture(Form, "Lower", TRect::FromBounds(10, 10, 20, 20), kRed);
  // Lower covers x 10 to 29 and Upper 20 to 39, so the points read at x 25, 15 and 35 lie in both,
  // in Lower alone and in Upper alone.
  tk::TImage& upper = AddPicture(Form, "Upper", TRect::FromBounds(20, 10, 20, 20), kGreen);
  ShowAndPaint(Form);
  struct Case {
    bool Lower, Upper;
    tk::TColor Overlap, LowerOnly, UpperOnly;
  };
  const Case cases[] = {
      {true, true, kGreen, kRed, kGreen},
      {true, false, kRed, kRed, tk::clBtnFace},
      {false, true, kGreen, tk::clBtnFace, kGreen},
      {false, false, tk::clBtnFace, tk::clBtnFace, tk::clBtnFace},
  };
  for (const Case& c : cases) {
    lower.SetVisible(c.Lower);
    upper.SetVisible(c.Upper);
    // Changing the visibility does not paint by itself; the uncovered pixels appear once the loop
    // has run.
    App.ProcessMessages();
    EXPECT_EQ(ScreenPixel(Form, 25, 15), c.Overlap) << c.Lower << c.Upper;
    EXPECT_EQ(ScreenPixel(Form, 15, 15), c.LowerOnly) << c.Lower << c.Upper;
    EXPECT_EQ(ScreenPixel(Form, 35, 15), c.UpperOnly) << c.Lower << c.Upper;
  }
}

TEST_F(PaintTest, ChildPastItsParentsEdgeIsCutOff) {
  auto& panel = Add<tk::TPanel>(Form, "Toolbar", TRect::FromBounds(0, 0, 50, 40));
  panel.SetBevelOuter(tk::bvNone);
  panel.SetColor(kBlue);
  // Spans x 40 to 59 in a panel 50 wide, so the columns from 50 on must not show.
  AddPicture(panel, "Pad", TRect::FromBounds(40, 10, 20, 20), kRed);
  ShowAndPaint(Form);
  EXPECT_EQ(ScreenPixel(panel, 45, 15), kRed);
  EXPECT_EQ(ScreenPixel(panel, 49, 15), kRed);
  EXPECT_EQ(ScreenPixel(panel, 50, 15), tk::clBtnFace);  // the form, not the picture's rest
  EXPECT_EQ(ScreenPixel(panel, 55, 15), tk::clBtnFace);
  EXPECT_EQ(ScreenPixel(panel, 45, 35), kBlue);
}

TEST_F(PaintTest, PaintingWaitsUntilTheLoopIsIdle) {
  tk::TImage& picture = AddPicture(Form, "P", TRect::FromBounds(10, 10, 20, 20), kRed);
  ShowAndPaint(Form);
  // The check at (45,15) needs this single pixel to fill the whole control, so the picture has to
  // be a stretched one.
  picture.SetPicture(tk::TBitmap(1, 1, kGreen));
  picture.SetLeft(40);  // moves: old and new places are painted again
  // Two changes are pending, yet the screen still holds the pixels of the first paint.
  EXPECT_EQ(ScreenPixel(Form, 15, 15), kRed);
  App.ProcessMessages();
  EXPECT_EQ(ScreenPixel(Form, 15, 15), tk::clBtnFace);
  EXPECT_EQ(ScreenPixel(Form, 45, 15), kGreen);
}

TEST_F(PaintTest, ExposeRepaintsTheLostArea) {
  ShowAndPaint(Form);
  // Leaves only the puts caused by the expose in the log.
  Screen.ClearLog();
  Screen.Expose(Form.Handle(), TRect::FromBounds(5, 6, 7, 8));
  App.ProcessMessages();
  // Exactly one put, limited to the exposed rectangle as left, top, width and height, and not the
  // whole form.
  EXPECT_EQ(Screen.Log(), std::vector<std::string>{"PutPixels(" + std::to_string(Form.Handle()) + ",5,6,7,8)"});
}

TEST_F(PaintTest, BevelIsOnePixelDarkAboveAndLeftWhenLoweredAndTheOtherWayWhenRaised) {
  struct Case {
    tk::TBevelCut Bevel;
    tk::TColor TopLeft, BottomRight;
  };
  const Case cases[] = {
      {tk::bvLowered, tk::clBtnShadow, tk::clBtnHighlight},
      {tk::bvRaised, tk::clBtnHighlight, tk::clBtnShadow},
      {tk::bvNone, kBlue, kBlue},
  };
  // At 30x20 the last column is 29 and the last row 19, so (28,0) and (0,18) are the far ends of
  // the top and left edges.
  auto& panel = Add<tk::TPanel>(Form, "P", TRect::FromBounds(10, 10, 30, 20));
  panel.SetColor(kBlue);
  for (const Case& c : cases) {
    panel.SetBevelOuter(c.Bevel);
    ShowAndPaint(Form);
    EXPECT_EQ(ScreenPixel(panel, 0, 0), c.TopLeft);
    EXPECT_EQ(ScreenPixel(panel, 28, 0), c.TopLeft);
    EXPECT_EQ(ScreenPixel(panel, 0, 18), c.TopLeft);
    EXPECT_EQ(ScreenPixel(panel, 29, 0), c.BottomRight);  // corners go to the bottom-right colour
    EXPECT_EQ(ScreenPixel(panel, 0, 19), c.BottomRight);
    EXPECT_EQ(ScreenPixel(panel, 29, 19), c.BottomRight);
    // One pixel in from the corner is already the panel's colour, so the bevel is no thicker than
    // one.
    EXPECT_EQ(ScreenPixel(panel, 1, 1), kBlue);
    EXPECT_EQ(ScreenPixel(panel, 28, 18), kBlue);
  }
}

// A panel that draws nothing of its own, as a GL panel does.
class TSilentPanel : public tk::TPanel {
 public:
  using TPanel::TPanel;
  int Paints = 0;

 protected:
  // Leaves out the base class's Paint, so neither the colour nor a bevel is drawn.
  void Paint() override { ++Paints; }
};

TEST_F(PaintTest, WindowWhosePaintDrawsNothingKeepsItsPixels) {
  auto& gl = Add<TSilentPanel>(Form, "GL", TRect::FromBounds(10, 10, 50, 50));
  ShowAndPaint(Form);
  EXPECT_EQ(gl.Paints, 1);
  // A put of even the background would overwrite what GL had drawn in the window.
  EXPECT_EQ(Screen.Window(gl.Handle())->PutCount, 0);
  gl.SetBounds(10, 10, 60, 50);  // a full repaint, still nothing put
  App.ProcessMessages();
  EXPECT_EQ(gl.Paints, 2);
  EXPECT_EQ(Screen.Window(gl.Handle())->PutCount, 0);
}

TEST_F(PaintTest, WindowsStayUnmappedUntilTheFormIsShown) {
  auto& shown = Add<tk::TPanel>(Form, "Shown", TRect::FromBounds(0, 0, 10, 10));
  auto& hidden = Add<tk::TPanel>(Form, "Hidden", TRect::FromBounds(20, 0, 10, 10));
  auto& inner = Add<tk::TPanel>(hidden, "Inner", TRect::FromBounds(0, 0, 5, 5));
  hidden.Hide();
  shown.Handle();  // made on demand, with its parent's, and not mapped
  // Has to be asked before Form.Handle() is called, because Handle makes a missing window and
  // would hide a failure.
  ASSERT_TRUE(Form.HandleAllocated());
  EXPECT_FALSE(Screen.Window(shown.Handle())->Mapped);
  EXPECT_FALSE(Screen.Window(Form.Handle())->Mapped);
  EXPECT_FALSE(inner.HandleAllocated());

  ShowAndPaint(Form);
  EXPECT_TRUE(Screen.Viewable(shown.Handle()));
  EXPECT_TRUE(inner.HandleAllocated());  // every windowed child has its window now
  // Inner was never hidden itself, but a window is viewable only when its parents are shown too.
  EXPECT_FALSE(Screen.Viewable(inner.Handle()));
  // Mapping takes effect at once, so no ProcessMessages is needed before the check, unlike
  // painting.
  hidden.Show();
  EXPECT_TRUE(Screen.Viewable(inner.Handle()));
  Form.Hide();
  EXPECT_FALSE(Screen.Viewable(shown.Handle()));
}

TEST_F(PaintTest, FormPaintsItsColourThenOnPaint) {
  struct Painter {
    int Calls = 0;
    void Paint(tk::TObject*) { ++Calls; }
  } painter;
  Form.OnPaint = tk::TNotifyEvent(&painter, &Painter::Paint);
  Form.SetColor(kBlue);
  ShowAndPaint(Form);
  // One paint of the form raises OnPaint once. The handler draws nothing, so the colour put down
  // before it stays visible up to the last pixel.
  EXPECT_EQ(painter.Calls, 1);
  EXPECT_EQ(ScreenPixel(Form, 0, 0), kBlue);
  EXPECT_EQ(ScreenPixel(Form, 199, 99), kBlue);
}

TEST_F(PaintTest, StretchedPictureFillsItsBoundsAndAnUnstretchedOneKeepsItsSize) {
  // Stretched to 40x20, each source pixel becomes a 20x10 block, so the colours change between x
  // 19 and 20 and between y 9 and 10. Unstretched, the picture covers only (0,0) to (1,1).
  tk::TBitmap quarters(2, 2);
  quarters.SetPixel(0, 0, kRed);
  quarters.SetPixel(1, 0, kGreen);
  quarters.SetPixel(0, 1, kBlue);
  quarters.SetPixel(1, 1, tk::clWhite);
  tk::TImage& stretched = Add<tk::TImage>(Form, "S", TRect::FromBounds(0, 0, 40, 20));
  stretched.SetStretch(true);
  stretched.SetPicture(quarters);
  tk::TImage& plain = Add<tk::TImage>(Form, "N", TRect::FromBounds(50, 0, 40, 20));
  plain.SetPicture(quarters);
  ShowAndPaint(Form);
  EXPECT_EQ(ScreenPixel(stretched, 19, 9), kRed);
  EXPECT_EQ(ScreenPixel(stretched, 20, 9), kGreen);
  EXPECT_EQ(ScreenPixel(stretched, 19, 10), kBlue);
  EXPECT_EQ(ScreenPixel(stretched, 39, 19), tk::clWhite);
  EXPECT_EQ(ScreenPixel(plain, 1, 1), tk::clWhite);
  EXPECT_EQ(ScreenPixel(plain, 2, 1), tk::clBtnFace);
}

}  // namespace
}  // namespace toolkit_test
