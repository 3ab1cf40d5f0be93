// SPDX-License-Identifier: MIT
// The button manager driven through the toolkit's real capture, click and double-click
// handling on the headless backend: the toolbar's states and every transition between them,
// repeat timing on the fake clock, and the manager's own rules.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "tests/controls/ToolbarRig.h"
#include "toolkit/Capture.h"
#include "toolkit/Timer.h"

using namespace tk;

namespace {

enum class State { Idle, Lit, Armed, RepeatingLit, RepeatingUnlit, Other };

const char* Name(State s) {
  switch (s) {
    case State::Idle: return "Idle";
    case State::Lit: return "Lit";
    case State::Armed: return "Armed";
    case State::RepeatingLit: return "Repeating, lit";
    case State::RepeatingUnlit: return "Repeating, unlit";
    default: return "(none of the states)";
  }
}

// Reads the state of the toolbar with respect to the button of `normal` and `active` from what
// can be seen: which picture shows, who holds the capture, the lit picture, the timer.
State Observe(const ToolbarRig& rig, const TImage* normal, const TImage* active) {
  const bool showsActive = active->Visible() && !normal->Visible();
  const bool showsNormal = normal->Visible();
  const bool captured = GetCaptureControl() == active;
  const bool current = rig.Manager->Current() == active;
  const bool running = rig.Manager->Timer()->Enabled();
  const bool pressed = rig.Manager->Pressed() == active;
  if (running != pressed) return State::Other;
  if (!running) {
    if (showsNormal && !captured && !current) return State::Idle;
    if (showsActive && captured && current) return State::Lit;
    if (showsNormal && captured && rig.Manager->Current() == nullptr) return State::Armed;
    if (showsNormal && !captured) return State::Idle;  // Idle may still name the button left last
    return State::Other;
  }
  if (showsActive && captured && current) return State::RepeatingLit;
  if (showsNormal && captured && rig.Manager->Current() == nullptr) return State::RepeatingUnlit;
  return State::Other;
}

struct Button {
  TImage* Normal;
  TImage* Active;
  int Id;
};

struct Transition {
  const char* Description;
  bool RepeatButton;  // which of the rig's buttons is B
  State From;
  std::function<void(ToolbarRig&, const Button&)> Event;
  State To;
  int Actions;  // ids handed to the processor by the event
};

constexpr int kInsideX = 7, kInsideY = 5;

void MoveInside(ToolbarRig& r, const Button& b) { r.MoveTo(b.Normal, kInsideX + 3, kInsideY + 2); }
void MoveOutside(ToolbarRig& r, const Button&) { r.MoveOff(); }
void Click(ToolbarRig& r, const Button&) {
  r.Press();
  r.Release();
}

// Brings the toolbar from its start into `state` for button b, through real events only.
void Reach(ToolbarRig& r, const Button& b, State state, bool repeat) {
  r.MoveTo(b.Normal, kInsideX, kInsideY);  // Lit
  switch (state) {
    case State::Idle: r.MoveOff(); break;
    case State::Lit: break;
    case State::Armed:
      if (repeat) {
        // Another mouse button takes no capture of the toolkit's, so its release leaves it held.
        r.Press(mbRight);
        r.Release(mbRight);
      } else {
        Click(r, b);
      }
      r.Wait(600);  // past the double-click time: the next press is a new click
      break;
    case State::RepeatingLit: r.Press(); break;
    case State::RepeatingUnlit:
      r.Press();
      r.Wait(ButtonManager::kRepeatIntervalMs);
      break;
    default: break;
  }
}

const Transition kTransitions[] = {
    {"onto the normal picture", false, State::Idle, MoveInside, State::Lit, 0},
    {"onto a repeat button", true, State::Idle, MoveInside, State::Lit, 0},
    {"move within the lit button", false, State::Lit, MoveInside, State::Lit, 0},
    {"move off the lit button", false, State::Lit, MoveOutside, State::Idle, 0},
    {"click acts on release", false, State::Lit, Click, State::Armed, 1},
    {"press, drag off, release outside", false, State::Lit,
     [](ToolbarRig& r, const Button& b) {
       r.Press();
       MoveOutside(r, b);
       r.Release();
     },
     State::Idle, 0},
    {"press, drag off and back, release inside", false, State::Lit,
     [](ToolbarRig& r, const Button& b) {
       r.Press();
       MoveOutside(r, b);
       MoveInside(r, b);
       r.Release();
     },
     State::Armed, 1},
    {"press on a repeat button starts the timer", true, State::Lit, [](ToolbarRig& r, const Button&) { r.Press(); },
     State::RepeatingLit, 0},
    {"other button on a click button", false, State::Lit,
     [](ToolbarRig& r, const Button&) {
       r.Press(mbRight);
       r.Release(mbRight);
     },
     State::Lit, 0},
    {"armed: move inside lights again", false, State::Armed, MoveInside, State::Lit, 0},
    {"armed: move off", false, State::Armed, MoveOutside, State::Idle, 0},
    {"armed: a single click acts again", false, State::Armed, Click, State::Armed, 1},
    {"armed: second click of a double-click", false, State::Armed,
     [](ToolbarRig& r, const Button&) {
       r.Wait(600);  // leave the armed click's double-click time...
       r.Press();    // ...then a double-click: its first click acts,
       r.Release();
       r.Wait(100);
       r.Press();  // its second ends the capture and acts not
       r.Release();
     },
     State::Idle, 1},
    {"click, a move within, and the double-click's second click un-lights", false, State::Lit,
     [](ToolbarRig& r, const Button& b) {
       Click(r, b);
       MoveInside(r, b);  // lit again, the pointer still within the double-click distance
       Click(r, b);       // the toolkit ends the capture and raises no click
     },
     State::Idle, 1},
    {"press, drag off, release outside, back, and a double-click's press and release", false, State::Lit,
     [](ToolbarRig& r, const Button& b) {
       r.Press();
       MoveOutside(r, b);
       r.Release();
       r.MoveTo(b.Normal, kInsideX, kInsideY);  // lit again where the first press was
       Click(r, b);                             // no click: the second press of a double-click
     },
     State::Idle, 0},
    {"armed repeat button: press", true, State::Armed, [](ToolbarRig& r, const Button&) { r.Press(); },
     State::RepeatingUnlit, 0},
    {"first tick acts and un-lights", true, State::RepeatingLit,
     [](ToolbarRig& r, const Button&) { r.Wait(ButtonManager::kRepeatIntervalMs); }, State::RepeatingUnlit, 1},
    {"each further tick acts", true, State::RepeatingUnlit,
     [](ToolbarRig& r, const Button&) { r.Wait(ButtonManager::kRepeatIntervalMs); }, State::RepeatingUnlit, 1},
    {"repeating: move within", true, State::RepeatingLit, MoveInside, State::RepeatingLit, 0},
    {"repeating, unlit: a move lights again", true, State::RepeatingUnlit, MoveInside, State::RepeatingLit, 0},
    {"repeating, lit: drag off stops", true, State::RepeatingLit, MoveOutside, State::Idle, 0},
    {"repeating, unlit: drag off stops", true, State::RepeatingUnlit, MoveOutside, State::Idle, 0},
    {"repeating, lit: release inside", true, State::RepeatingLit, [](ToolbarRig& r, const Button&) { r.Release(); },
     State::Idle, 0},
    {"repeating, unlit: release inside", true, State::RepeatingUnlit, [](ToolbarRig& r, const Button&) { r.Release(); },
     State::Idle, 0},
    {"other button on a repeat button: repeats, then stays armed", true, State::Lit,
     [](ToolbarRig& r, const Button&) {
       r.Press(mbRight);
       r.Wait(ButtonManager::kRepeatIntervalMs);
       r.Release(mbRight);
     },
     State::Armed, 1},
};

class ToolbarTransition : public testing::TestWithParam<Transition> {};

TEST_P(ToolbarTransition, EndsInTheRightState) {
  const Transition& t = GetParam();
  ToolbarRig rig;
  const Button b = t.RepeatButton ? Button{rig.Form->Repeat, rig.Form->RepeatActive, ToolbarRig::kRepeatId}
                                  : Button{rig.Form->Click, rig.Form->ClickActive, ToolbarRig::kClickId};
  Reach(rig, b, t.From, t.RepeatButton);
  ASSERT_EQ(Name(Observe(rig, b.Normal, b.Active)), std::string(Name(t.From))) << "could not reach the start state";
  const std::size_t before = rig.Actions.size();

  t.Event(rig, b);

  EXPECT_EQ(Name(Observe(rig, b.Normal, b.Active)), std::string(Name(t.To)));
  ASSERT_EQ(rig.Actions.size() - before, static_cast<std::size_t>(t.Actions));
  for (std::size_t i = before; i < rig.Actions.size(); ++i) EXPECT_EQ(rig.Actions[i], b.Id);
  // Whatever happened, at most one button shows lit.
  const int lit = (rig.Form->ClickActive->Visible() && !rig.Form->Click->Visible()) +
                  (rig.Form->RepeatActive->Visible() && !rig.Form->Repeat->Visible()) +
                  (rig.Form->NeighbourActive->Visible() && !rig.Form->Neighbour->Visible());
  EXPECT_LE(lit, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolbarTransition, testing::ValuesIn(kTransitions),
                         [](const testing::TestParamInfo<Transition>& info) {
                           std::string name = std::to_string(info.index) + "_";
                           for (const char* c = info.param.Description; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

// The inside test counts the right and bottom edge lines as outside.
TEST(ButtonManager, InsideTestEdges) {
  struct Case {
    int X, Y;
    bool Inside;
  };
  const Case cases[] = {{19, 15, true}, {0, 0, true}, {20, 5, false}, {5, 16, false}, {-1, 5, false}, {5, -1, false}};
  for (const Case& c : cases) {
    ToolbarRig rig;
    rig.MoveTo(rig.Form->Click, 5, 5);
    ASSERT_EQ(rig.Manager->Current(), rig.Form->ClickActive);
    // The lit picture holds the capture: the move reaches it whatever lies under the pointer.
    rig.MoveTo(rig.Form->Click, c.X, c.Y);
    EXPECT_EQ(rig.Form->ClickActive->Visible(), c.Inside) << c.X << "," << c.Y;
    EXPECT_EQ(GetCaptureControl() == rig.Form->ClickActive, c.Inside) << c.X << "," << c.Y;
  }
}

TEST(ButtonManager, MovingToTheNeighbourNeverLightsTwo) {
  ToolbarRig rig;
  rig.MoveTo(rig.Form->Repeat, 10, 5);
  ASSERT_TRUE(rig.Form->RepeatActive->Visible());
  // The first move past the edge lands on the lit picture as an outside move...
  rig.MoveTo(rig.Form->Neighbour, 1, 5);
  EXPECT_FALSE(rig.Form->RepeatActive->Visible());
  EXPECT_FALSE(rig.Form->NeighbourActive->Visible() && !rig.Form->Neighbour->Visible());
  // ...and the next one lights the neighbour.
  rig.MoveTo(rig.Form->Neighbour, 2, 5);
  EXPECT_TRUE(rig.Form->NeighbourActive->Visible());
  EXPECT_FALSE(rig.Form->Neighbour->Visible());
  EXPECT_TRUE(rig.Form->Repeat->Visible());
}

TEST(ButtonManager, RepeatTiming) {
  ToolbarRig rig;
  rig.MoveTo(rig.Form->Repeat, 5, 5);
  rig.Press();
  rig.Wait(29);
  EXPECT_TRUE(rig.Actions.empty()) << "no action before one interval has passed";
  rig.Wait(1);
  EXPECT_EQ(rig.Actions.size(), 1u);
  rig.Wait(70);  // two more ticks at 60 and 90 ms
  EXPECT_EQ(rig.Actions.size(), 3u);
  rig.Release();
  rig.Wait(100);
  EXPECT_EQ(rig.Actions.size(), 3u) << "no action on or after release";
}

TEST(ButtonManager, QuickPressDoesNothing) {
  ToolbarRig rig;
  rig.MoveTo(rig.Form->Repeat, 5, 5);
  rig.Press();
  rig.Wait(20);
  rig.Release();
  rig.Wait(200);
  EXPECT_TRUE(rig.Actions.empty());
}

TEST(ButtonManager, SlowActionsDoNotPileUp) {
  ToolbarRig rig;
  rig.Processor->CostMs = 100;  // each action takes longer than the interval
  rig.MoveTo(rig.Form->Repeat, 5, 5);
  rig.Press();
  rig.Wait(30);  // the first tick; it runs until 130 ms
  ASSERT_EQ(rig.Actions.size(), 1u);
  rig.Process();
  rig.Process();
  EXPECT_EQ(rig.Actions.size(), 3u) << "one tick per round while each action overruns the interval";
  rig.Processor->CostMs = 0;
  rig.Process();
  rig.Process();
  EXPECT_EQ(rig.Actions.size(), 4u) << "the ticks missed meanwhile make one, not a burst";
  rig.Wait(30);
  EXPECT_EQ(rig.Actions.size(), 5u);
}

TEST(ButtonManager, DraggingOffStopsAndComingBackOnlyLights) {
  ToolbarRig rig;
  rig.MoveTo(rig.Form->Repeat, 5, 5);
  rig.Press();
  rig.Wait(60);
  ASSERT_EQ(rig.Actions.size(), 2u);
  rig.MoveOff();
  rig.Wait(100);
  EXPECT_EQ(rig.Actions.size(), 2u);
  rig.MoveTo(rig.Form->Repeat, 5, 5);
  rig.Wait(100);
  EXPECT_EQ(rig.Actions.size(), 2u) << "the repeats do not resume";
  EXPECT_TRUE(rig.Form->RepeatActive->Visible());
}

// A release that arrives outside without a move reported before it (the X server may fold the
// motion into it): the manager gives up the capture and un-lights the button itself.
TEST(ButtonManager, ReleaseOutsideWithoutMove) {
  ToolbarRig rig;
  rig.MoveTo(rig.Form->Repeat, 5, 5);
  rig.Press();
  ASSERT_TRUE(rig.Manager->Timer()->Enabled());
  rig.Manager->ButtonMouseUp(rig.Form->RepeatActive, mbLeft, 0, 25, 5);
  EXPECT_FALSE(rig.Manager->Timer()->Enabled());
  EXPECT_EQ(rig.Manager->Pressed(), nullptr);
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_TRUE(rig.Form->Repeat->Visible());
  EXPECT_FALSE(rig.Form->RepeatActive->Visible());
}

TEST(ButtonManager, FindButtonPrefersTheActiveRoleThenTheEarlierRecord) {
  ToolbarRig rig;
  TToolbarForm& f = *rig.Form;
  ButtonManager m(nullptr);
  m.AddButton(f.Click, f.ClickActive, 1, false);
  m.AddButton(f.Repeat, f.Click, 2, false);  // Click is active here, normal above
  m.AddButton(f.Click, f.NeighbourActive, 3, false);
  EXPECT_EQ(m.FindButton(f.Click), 1);
  EXPECT_EQ(m.FindButton(f.ClickActive), 0);
  EXPECT_EQ(m.FindButton(f.Repeat), 1);
  EXPECT_EQ(m.FindButton(f.NeighbourActive), 2);
  EXPECT_EQ(m.FindButton(nullptr), -1);
  EXPECT_EQ(m.FindButton(f.Decoration), -1);
}

// Without a processor a firing button calls its normal picture's own click handler.
class ClickCounter : public TObject {
 public:
  void Clicked(TObject* sender) {
    ++Count;
    Sender = sender;
  }
  int Count = 0;
  TObject* Sender = nullptr;
};

TEST(ButtonManager, WithoutProcessorTheNormalPicturesClickHandlerRuns) {
  ToolbarRig rig(/*withProcessor=*/false);
  ClickCounter counter;
  rig.Form->Click->OnClick = TNotifyEvent(&counter, &ClickCounter::Clicked);
  rig.MoveTo(rig.Form->Click, 5, 5);
  rig.Press();
  rig.Release();
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(counter.Sender, rig.Form->ClickActive);
  EXPECT_FALSE(rig.Form->ClickActive->Visible()) << "un-lit after acting";
}

TEST(ButtonManager, WithoutProcessorOrHandlerTheButtonStaysLit) {
  ToolbarRig rig(/*withProcessor=*/false);
  rig.MoveTo(rig.Form->Click, 5, 5);
  rig.Press();
  rig.Release();
  EXPECT_TRUE(rig.Form->ClickActive->Visible());
  EXPECT_FALSE(rig.Form->Click->Visible());
}

TEST(ButtonManager, RegistrationInstallsHandlersAndCursors) {
  ToolbarRig rig;
  TToolbarForm& f = *rig.Form;
  EXPECT_EQ(f.Click->Cursor(), crHandPoint);
  EXPECT_EQ(f.ClickActive->Cursor(), crHandPoint);
  EXPECT_TRUE(f.ClickActive->OnClick);
  EXPECT_FALSE(f.ClickActive->OnMouseDown);
  EXPECT_TRUE(f.RepeatActive->OnMouseDown);
  EXPECT_TRUE(f.RepeatActive->OnMouseUp);
  EXPECT_FALSE(f.RepeatActive->OnClick);
  EXPECT_EQ(f.Decoration->Cursor(), crDefault);

  // A linked control loses its move handler; no other record uses it.
  f.Decoration->OnMouseMove = TMouseMoveEvent(rig.Manager.get(), &ButtonManager::ButtonMouseMove);
  ButtonManager m(nullptr);
  m.AddButton(f.Click, f.ClickActive, f.Decoration, 7, false);
  EXPECT_FALSE(f.Decoration->OnMouseMove);
  EXPECT_EQ(m.Button(0).Linked, f.Decoration);
}

TEST(ButtonManager, TimerOnlyWithARepeatButton) {
  ToolbarRig rig;
  TToolbarForm& f = *rig.Form;
  ButtonManager clicks(nullptr);
  clicks.AddButton(f.Click, f.ClickActive, 1, false);
  EXPECT_EQ(clicks.Timer(), nullptr);
  // Leaving a click button of a manager without a timer touches no timer.
  clicks.ButtonMouseMove(f.ClickActive, 0, -5, -5);
  EXPECT_TRUE(f.Click->Visible());
  // Nor does a release that ended the capture without a click: it un-lights the button.
  clicks.ButtonMouseMove(f.Click, 0, 3, 3);
  ReleaseCapture();
  clicks.ButtonMouseUp(f.ClickActive, mbLeft, 0, 3, 3);
  EXPECT_TRUE(f.Click->Visible());
  EXPECT_FALSE(f.ClickActive->Visible());

  clicks.AddButton(f.Repeat, f.RepeatActive, 2, true);
  ASSERT_NE(clicks.Timer(), nullptr);
  EXPECT_FALSE(clicks.Timer()->Enabled());
  EXPECT_EQ(clicks.Timer()->Interval(), ButtonManager::kRepeatIntervalMs);
}

TEST(ButtonManager, OwnsItsProcessor) {
  int destroyed = 0;
  {
    ToolbarRig rig;
    rig.Manager.reset();
    destroyed = rig.ProcessorsDestroyed;
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
