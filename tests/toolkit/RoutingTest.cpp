// SPDX-License-Identifier: MIT
// Mouse routing: capture, hit testing, click and double-click synthesis, other buttons, cursor.
#include <functional>
#include <utility>

#include "ToolkitTest.h"
#include "toolkit/Capture.h"

namespace toolkit_test {
namespace {

using Events = std::vector<std::string>;

// A form with two pictures side by side (A, B) and a pair stacked at one place (C under D).
class RoutingTest : public ToolkitTest {
 public:
  RoutingTest() {
    // By now the members are initialised, so the form and its pictures exist. The type is spelled
    // out because the pointers differ in type and a plain braced list could not be deduced.
    for (tk::TControl* c : std::initializer_list<tk::TControl*>{&Form, &A, &B, &C, &D}) Log.Attach(*c);
    ShowAndPaint(Form);
  }

  void Press(tk::TControl& c, int x, int y, tk::TMouseButton button = tk::mbLeft) {
    // The backend presses wherever the pointer is, so it has to be moved first. That move is
    // logged too, which is why tests of button events read through Buttons().
    Screen.MovePointer(OnScreen(c, x, y));
    Screen.Press(button);
    App.ProcessMessages();
  }
  void Release(tk::TControl& c, int x, int y, tk::TMouseButton button = tk::mbLeft) {
    // The point may lie outside the control: (45,5) in A is (5,5) in B.
    Screen.MovePointer(OnScreen(c, x, y));
    Screen.Release(button);
    App.ProcessMessages();
  }
  // Only the button events, without the moves that bring the pointer there.
  Events Buttons() {
    Events result;
    for (std::string& e : Log.Take()) {
      // Matches the prefix at position 0 only, so a "move" later in the text would not drop an
      // event.
      if (e.rfind("move", 0) != 0) result.push_back(std::move(e));
    }
    return result;
  }

  tk::TForm& Form = NewForm(200, 100);
  tk::TImage& A = AddPicture(Form, "A", tk::TRect::FromBounds(10, 10, 20, 20), 0xFF0000);
  tk::TImage& B = AddPicture(Form, "B", tk::TRect::FromBounds(50, 10, 20, 20), 0x00FF00);
  tk::TImage& C = AddPicture(Form, "C", tk::TRect::FromBounds(100, 10, 20, 20), 0x0000FF);
  tk::TImage& D = AddPicture(Form, "D", tk::TRect::FromBounds(100, 10, 20, 20), 0xFFFF00);
  EventLog Log;
};

TEST_F(RoutingTest, CapturedControlGetsEveryMoveInItsOwnCoordinatesEvenWhenHidden) {
  struct Case {
    tk::TPoint FormPoint;
    bool Hidden;
    const char* Expected;
  };
  // A sits at (10,10), so form point (5,4) is (-5,-6) in A. Negative and oversized coordinates are
  // passed on without clamping.
  const Case cases[] = {
      {{15, 15}, false, "move A 5,5"},  {{15, 15}, true, "move A 5,5"},
      {{5, 4}, true, "move A -5,-6"},   {{60, 15}, true, "move A 50,5"},  // over B
      {{30, 30}, true, "move A 20,20"}, {{195, 95}, false, "move A 185,85"},
  };
  // Taken by the program with no button down, so the capture alone must direct the moves.
  tk::SetCaptureControl(&A);
  for (const Case& c : cases) {
    A.SetVisible(!c.Hidden);
    MoveTo(Form, c.FormPoint.X, c.FormPoint.Y);
    // Comparing the whole log also shows that neither B nor the form hears of the move.
    EXPECT_EQ(Log.Take(), Events{c.Expected}) << c.FormPoint.X << "," << c.FormPoint.Y;
  }
}

TEST_F(RoutingTest, CapturingReleasesTheCaptureHeldBefore) {
  tk::SetCaptureControl(&A);
  // Forgets the grab made for A, so the log shows just the change of owner.
  Screen.ClearLog();
  tk::SetCaptureControl(&B);
  EXPECT_EQ(tk::GetCaptureControl(), &B);
  const std::string grab = "GrabPointer(" + std::to_string(Form.Handle()) + ")";
  // The old grab ends before the new one starts. Both captures grab the form's window, since a
  // picture has none of its own.
  EXPECT_EQ(Screen.Log(), (Events{"UngrabPointer()", grab}));
  EXPECT_EQ(Screen.GrabWindow(), Form.Handle());
  // (1,1) in A is (11,11) on the form; less B's origin (50,10) that is (-39,1).
  MoveTo(A, 1, 1);
  EXPECT_EQ(Log.Take(), Events{"move B -39,1"});
  tk::ReleaseCapture();
  // Releasing the capture must free the backend's pointer as well.
  EXPECT_EQ(Screen.GrabWindow(), 0u);
}

TEST_F(RoutingTest, WithoutCaptureTheTopmostVisibleControlUnderThePointerGetsTheEvent) {
  struct Case {
    bool CVisible, DVisible;
    const char* Expected;
  };
  // The point (105,15) lies 5,5 inside both stacked pictures. With both hidden the form gets the
  // move in its own coordinates.
  const Case cases[] = {
      {true, true, "move D 5,5"},
      {true, false, "move C 5,5"},
      {false, false, "move Form 105,15"},
  };
  // Takes and drops a capture first, so a leftover of it would send the moves to A.
  tk::SetCaptureControl(&A);
  tk::ReleaseCapture();
  for (const Case& c : cases) {
    C.SetVisible(c.CVisible);
    D.SetVisible(c.DVisible);
    MoveTo(Form, 105, 15);
    EXPECT_EQ(Log.Take(), Events{c.Expected});
  }
}

TEST_F(RoutingTest, ReleaseClicksOnlyInsideTheControlThePressBeganOn) {
  struct Case {
    const char* Name;
    tk::TPoint Release;                         // in A's coordinates
    // Null when the program does nothing between press and release.
    std::function<void(RoutingTest&)> Between;  // what the program does while the button is down
    Events Expected;
  };
  // A is 20x20, so 19 is its last pixel and 20 is outside. A click needs the release to reach A
  // inside its bounds and comes before the up event. Losing the capture does not prevent it if the
  // pointer is back on A, while B gets an up without a click because the press was not its own.
  const Case cases[] = {
      {"inside", {5, 5}, nullptr, {"down A left 5,5", "click A", "up A left 5,5"}},
      {"last pixel inside", {19, 19}, nullptr, {"down A left 5,5", "click A", "up A left 19,19"}},
      {"right edge line", {20, 5}, nullptr, {"down A left 5,5", "up A left 20,5"}},
      {"bottom edge line", {5, 20}, nullptr, {"down A left 5,5", "up A left 5,20"}},
      {"over B, A keeps the capture", {45, 5}, nullptr, {"down A left 5,5", "up A left 45,5"}},
      {"capture moved to B",
       {45, 5},
       [](RoutingTest& t) { tk::SetCaptureControl(&t.B); },
       {"down A left 5,5", "up B left 5,5"}},
      {"capture released, back on A",
       {6, 6},
       [](RoutingTest&) { tk::ReleaseCapture(); },
       {"down A left 5,5", "click A", "up A left 6,6"}},
      {"capture released, released over B",
       {45, 5},
       [](RoutingTest&) { tk::ReleaseCapture(); },
       {"down A left 5,5", "up B left 5,5"}},
  };
  for (const Case& c : cases) {
    Screen.Advance(1000);  // no double-clicks between cases
    Press(A, 5, 5);
    // A left press takes the capture without any call from the program.
    EXPECT_EQ(tk::GetCaptureControl(), &A) << c.Name;
    if (c.Between) c.Between(*this);
    Release(A, c.Release.X, c.Release.Y);
    EXPECT_EQ(Buttons(), c.Expected) << c.Name;
    // The release ends the capture even if the program had moved it to B meanwhile.
    EXPECT_EQ(tk::GetCaptureControl(), nullptr) << c.Name;
    EXPECT_EQ(Screen.GrabWindow(), 0u) << c.Name;
  }
}

TEST_F(RoutingTest, SecondPressCloseInTimeAndPlaceIsADoubleClickWhoseReleaseDoesNotClick) {
  struct Case {
    std::int64_t DelayMs;
    int Dx, Dy;
    bool OnB;
    bool Double;
  };
  // Both limits are inclusive: 500 ms and 4 pixels in each direction still make a double-click,
  // 501 ms or 5 pixels do not. The last row presses at the same local point but on another
  // control, which starts afresh.
  const Case cases[] = {
      {100, 0, 0, false, true},  {500, 0, 0, false, true},  {501, 0, 0, false, false}, {100, 4, -4, false, true},
      {100, 5, 0, false, false}, {100, 0, 5, false, false}, {100, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    // Longer than the 500 ms limit, so a case's first press cannot pair with the last press of the
    // case before.
    Screen.Advance(1000);
    Press(A, 5, 5);
    Release(A, 5, 5);
    Log.Take();
    // The 500 and 501 rows count on Press and Release leaving the clock alone, so that this is the
    // whole gap between the two presses.
    Screen.Advance(c.DelayMs);
    tk::TControl& second = c.OnB ? static_cast<tk::TControl&>(B) : A;
    Press(second, 5 + c.Dx, 5 + c.Dy);
    Release(second, 5 + c.Dx, 5 + c.Dy);
    const std::string name = second.Name();
    const std::string at = std::to_string(5 + c.Dx) + "," + std::to_string(5 + c.Dy);
    // The double-click's release gives an up event but no click; the first press and release have
    // already given theirs.
    const Events expected = c.Double
                                ? Events{"down " + name + " left " + at + " double", "up " + name + " left " + at}
                                : Events{"down " + name + " left " + at, "click " + name, "up " + name + " left " + at};
    EXPECT_EQ(Buttons(), expected) << c.DelayMs << " ms, " << c.Dx << "," << c.Dy << (c.OnB ? " on B" : "");
  }
}

TEST_F(RoutingTest, ThirdPressStartsOver) {
  for (int i = 0; i < 3; ++i) {
    Press(A, 5, 5);
    Release(A, 5, 5);
    // Each press comes 100 ms after the last, well within the limit. The third is still a plain
    // one, because the double-click used up the first two.
    Screen.Advance(100);
  }
  EXPECT_EQ(Buttons(), (Events{"down A left 5,5", "click A", "up A left 5,5", "down A left 5,5 double", "up A left 5,5",
                               "down A left 5,5", "click A", "up A left 5,5"}));
}

TEST_F(RoutingTest, OtherButtonsRaiseDownAndUpWithoutCaptureOrClick) {
  for (tk::TMouseButton button : {tk::mbRight, tk::mbMiddle}) {
    const std::string name = button == tk::mbRight ? "right" : "middle";
    Press(A, 5, 5, button);
    // Only the left button captures by itself.
    EXPECT_EQ(tk::GetCaptureControl(), nullptr);
    Release(B, 5, 5, button);  // no capture: the release goes where the pointer is
    EXPECT_EQ(Buttons(), (Events{"down A " + name + " 5,5", "up B " + name + " 5,5"}));
  }
  // A capture the program holds stays through another button's press and release.
  tk::SetCaptureControl(&A);
  Press(A, 5, 5, tk::mbRight);
  Release(A, 5, 5, tk::mbRight);
  EXPECT_EQ(tk::GetCaptureControl(), &A);
  EXPECT_EQ(Buttons(), (Events{"down A right 5,5", "up A right 5,5"}));
}

TEST_F(RoutingTest, TheFormLayoutDecidesNotTheReportingWindow) {
  // A held button makes X report every move on the press window (here the form's), also over a
  // panel's window: the core still finds the picture in the panel.
  auto& panel = Add<tk::TPanel>(Form, "P", tk::TRect::FromBounds(130, 40, 60, 50));
  // Starts at (140,50) on the form: the panel's (130,40) plus its own (10,10).
  tk::TImage& inner = AddPicture(panel, "E", tk::TRect::FromBounds(10, 10, 20, 20), 0x123456);
  Log.Attach(inner);
  App.ProcessMessages();
  // The right button is used because a left press would capture the form and skip the hit test.
  Press(Form, 5, 5, tk::mbRight);
  MoveTo(inner, 3, 4);
  // The first move comes from Press bringing the pointer to the form.
  EXPECT_EQ(Log.Take(), (Events{"move Form 5,5", "down Form right 5,5", "move E 3,4"}));
}

TEST_F(RoutingTest, CursorComesFromTheControlUnderThePointerOrItsParents) {
  auto& panel = Add<tk::TPanel>(Form, "P", tk::TRect::FromBounds(130, 40, 60, 50));
  tk::TImage& inner = AddPicture(panel, "E", tk::TRect::FromBounds(10, 10, 20, 20), 0x123456);
  A.SetCursor(tk::crHandPoint);
  panel.SetCursor(tk::crArrow);
  App.ProcessMessages();
  struct Case {
    tk::TControl* Where;
    tk::TWinControl* Window;
    tk::TCursor Expected;
  };
  // Window is the one whose cursor is read, the nearest parent with a window. A and B share the
  // form's, so the second row also shows that A's hand is taken back when the pointer moves on to
  // B.
  const Case cases[] = {
      {&A, &Form, tk::crHandPoint},
      {&B, &Form, tk::crDefault},
      {&inner, &panel, tk::crArrow},  // crDefault takes the panel's
  };
  for (const Case& c : cases) {
    MoveTo(*c.Where, 2, 2);
    EXPECT_EQ(Screen.Window(c.Window->Handle())->Cursor, c.Expected) << c.Where->Name();
  }
}

TEST_F(RoutingTest, TheWheelGoesWhereTheMouseGoesAndUpToAParentThatHandlesIt) {
  auto& panel = Add<tk::TPanel>(Form, "P", tk::TRect::FromBounds(130, 40, 60, 50));
  tk::TImage& inner = AddPicture(panel, "E", tk::TRect::FromBounds(10, 10, 20, 20), 0x123456);
  App.ProcessMessages();
  struct Wheel {
    std::vector<std::string>* Log;
    void Turned(tk::TObject* sender, tk::TShiftState shift, int delta, int x, int y) {
      Log->push_back(dynamic_cast<tk::TComponent*>(sender)->Name() + " " + std::to_string(delta) + " at " +
                     std::to_string(x) + "," + std::to_string(y) + ((shift & tk::ssShift) ? " shift" : ""));
    }
  };
  Events turns;
  Wheel wheel{&turns};
  // Only A and the panel have handlers; B, E and the form stay without one, which the passing-on
  // and the no-handler cases rely on.
  A.OnMouseWheel = tk::TMouseWheelEvent(&wheel, &Wheel::Turned);
  panel.OnMouseWheel = tk::TMouseWheelEvent(&wheel, &Wheel::Turned);
  struct Case {
    const char* Name;
    std::function<void()> Do;
    Events Expected;
  };
  const Case cases[] = {
      {"on A, one notch each way",
       [this] {
         Screen.MovePointer(OnScreen(A, 3, 4));
         // Both reports are queued before the loop runs, so each must carry its own shift state.
         Screen.Wheel(1);
         Screen.Wheel(-1, tk::ssShift);
       },
       {"A 1 at 3,4", "A -1 at 3,4 shift"}},
      {"three notches, one report each",
       [this] {
         Screen.MovePointer(OnScreen(A, 3, 4));
         Screen.Wheel(3);
       },
       {"A 1 at 3,4", "A 1 at 3,4", "A 1 at 3,4"}},
      {"a picture without a handler passes it to its panel, in the panel's coordinates",
       [this, &inner] {
         // (2,3) in the picture plus its place (10,10) in the panel gives (12,13).
         Screen.MovePointer(OnScreen(inner, 2, 3));
         Screen.Wheel(1);
       },
       {"P 1 at 12,13"}},
      {"nobody on the way handles it: nothing",
       [this] {
         Screen.MovePointer(OnScreen(B, 3, 4));
         Screen.Wheel(1);
       },
       {}},
      {"the capture takes it, wherever the pointer is",
       [this] {
         tk::SetCaptureControl(&A);
         Screen.MovePointer(OnScreen(B, 3, 4));
         Screen.Wheel(-1);
         // Routes the report while the capture still holds. Released earlier, it would go to B,
         // where nobody handles it.
         App.ProcessMessages();
         tk::ReleaseCapture();
       },
       {"A -1 at 43,4"}},
  };
  for (const Case& c : cases) {
    c.Do();
    App.ProcessMessages();
    // Taking the list also empties it, so the next case starts with no turns recorded.
    EXPECT_EQ(std::exchange(turns, {}), c.Expected) << c.Name;
  }
}

TEST_F(RoutingTest, ACursorSetByAButtonHandlerShowsAtOnce) {
  struct Grabber {
    tk::TControl* Control;
    // Changes the control's cursor inside the handler, so the window's cursor has to be worked out
    // again after the handler has run, not only on a move.
    void Down(tk::TObject*, tk::TMouseButton, tk::TShiftState, int, int) { Control->SetCursor(tk::crHandGrab); }
    void Up(tk::TObject*, tk::TMouseButton, tk::TShiftState, int, int) { Control->SetCursor(tk::crDefault); }
  };
  Grabber grabber{&A};
  A.OnMouseDown = tk::TMouseEvent(&grabber, &Grabber::Down);
  A.OnMouseUp = tk::TMouseEvent(&grabber, &Grabber::Up);
  MoveTo(A, 5, 5);
  Screen.Press();
  App.ProcessMessages();
  EXPECT_EQ(Screen.Window(Form.Handle())->Cursor, tk::crHandGrab) << "without waiting for a move";
  Screen.Release();
  App.ProcessMessages();
  // Neither A nor the form names a cursor now, so the window returns to the default.
  EXPECT_EQ(Screen.Window(Form.Handle())->Cursor, tk::crDefault);
}

}  // namespace
}  // namespace toolkit_test
