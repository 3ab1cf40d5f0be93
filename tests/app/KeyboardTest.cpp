// SPDX-License-Identifier: MIT
// The keys on the focused window: which key does which action, a held key acting once at its
// press and once per 30 ms tick however often the platform repeats it, and the keys that close.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/KeyNavigation.h"
#include "app/NavigationActions.h"
#include "app/NavigationKeys.h"
#include "app/View3DButtonActionProcessor.h"
#include "tests/app/ViewRig.h"
#include "toolkit/Timer.h"

using namespace tk;

namespace {

using View = TForm3DView::ViewState;

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    Rig.ShowWindow();
    Rig.Screen.Focus(Rig.View().Handle());
    Rig.Process();
  }

  void Press(TKey key, TShiftState keys = 0) {
    Rig.Screen.PressKey(key, keys);
    Rig.Process();
  }
  void Release(TKey key, TShiftState keys = 0) {
    Rig.Screen.ReleaseKey(key, keys);
    Rig.Process();
  }
  void Wait(int ms) {
    Rig.Screen.Advance(ms);
    Rig.Process();
  }
  // A view away from the start, so that a reset has something to undo.
  void MoveAway() {
    Rig.View().ResetView();
    Rig.View().IncRotZ();
    Rig.View().IncPosX();
  }

  ViewRig Rig;
};

TEST_F(KeyboardTest, EachKeyDoesWhatItsPadButtonDoes) {
  struct Case {
    const char* Name;
    TKey Key;
    TShiftState Shift;
    std::optional<int> Action;
  };
  const Case cases[] = {
      {"Up", vkUp, 0, kActionIncPosY},
      {"Down", vkDown, 0, kActionDecPosY},
      {"Left", vkLeft, 0, kActionDecPosX},
      {"Right", vkRight, 0, kActionIncPosX},
      {"+", '+', ssShift, kActionIncPosZ},  // Shift+'=' on a US layout
      {"+ of the keypad", '+', 0, kActionIncPosZ},
      {"=", '=', 0, kActionIncPosZ},
      {"-", '-', 0, kActionDecPosZ},
      {"PgUp", vkPageUp, 0, kActionDecRotX},
      {"PgDn", vkPageDown, 0, kActionIncRotX},
      {"Shift+Up", vkUp, ssShift, kActionDecRotX},
      {"Shift+Down", vkDown, ssShift, kActionIncRotX},
      {"[", '[', 0, kActionDecRotY},
      {"]", ']', 0, kActionIncRotY},
      {"Shift+Left", vkLeft, ssShift, kActionDecRotY},
      {"Shift+Right", vkRight, ssShift, kActionIncRotY},
      {",", ',', 0, kActionIncRotZ},
      {".", '.', 0, kActionDecRotZ},
      {"Home", vkHome, 0, kActionReset},
      {"Space", ' ', 0, kActionReset},
      {"a letter", 'a', 0, std::nullopt},
      {"Ctrl+Up", vkUp, ssCtrl, std::nullopt},
      {"Alt+-", '-', ssAlt, std::nullopt},
      {"End", vkEnd, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionForKey(c.Key, c.Shift), c.Action) << c.Name;
    // What the pad button does from the same view, through the same processor.
    MoveAway();
    if (c.Action) View3DButtonActionProcessor(&Rig.View()).ProcessAction(*c.Action);
    const View expected = Rig.View().View();
    MoveAway();
    const int frames = Rig.Frames();
    Press(c.Key, c.Shift);
    Release(c.Key, c.Shift);
    EXPECT_EQ(Rig.View().View(), expected) << c.Name;
    EXPECT_EQ(Rig.Frames(), frames + (c.Action ? 1 : 0)) << c.Name;
  }
}

TEST_F(KeyboardTest, AHeldKeyActsAtItsPressThenOncePerTickWhateverThePlatformRepeats) {
  struct Case {
    const char* Name;
    int RepeatEveryMs;  // the platform's autorepeat while the key is held; 0: none
  };
  for (const Case& c :
       {Case{"no autorepeat", 0}, Case{"X's 25 ms", 25}, Case{"faster than the ticks", 7}, Case{"slower", 40}}) {
    Rig.View().ResetView();
    const int frames = Rig.Frames();
    Press('+');
    EXPECT_EQ(Rig.Frames(), frames + 1) << c.Name << ": the press acts at once";
    // Held for 300 ms, in 1 ms steps, the platform pressing the key again at its own rate.
    for (int ms = 1; ms <= 300; ++ms) {
      if (c.RepeatEveryMs && ms % c.RepeatEveryMs == 0) Rig.Screen.PressKey('+');
      Wait(1);
    }
    EXPECT_EQ(Rig.Frames(), frames + 1 + 300 / 30) << c.Name;
    Release('+');
    Wait(200);
    EXPECT_EQ(Rig.Frames(), frames + 1 + 300 / 30) << c.Name << ": nothing after the release";
    double posZ = -12.0;
    for (int i = 0; i < 1 + 300 / 30; ++i) posZ += 0.1;
    EXPECT_EQ(Rig.View().View().PosZ, posZ) << c.Name;
  }
}

TEST_F(KeyboardTest, ASlowFrameMakesTicksFewerNotABacklog) {
  Press(vkRight);
  const int frames = Rig.Frames();
  // The loop busy for 200 ms: the ticks that fell due make one, as the pad's do.
  Rig.Screen.Advance(200);
  Rig.Process();
  EXPECT_EQ(Rig.Frames(), frames + 1);
  Release(vkRight);
}

TEST_F(KeyboardTest, TheResetActsOncePerPressHoweverLongItIsHeld) {
  Rig.View().IncRotY();
  const int frames = Rig.Frames();
  Press(vkHome);
  for (int i = 0; i < 10; ++i) {
    Rig.Screen.PressKey(vkHome);  // autorepeat
    Wait(30);
  }
  Release(vkHome);
  EXPECT_EQ(Rig.Frames(), frames + 1);
  EXPECT_FALSE(Rig.View().Keys()->Timer().Enabled());
}

TEST_F(KeyboardTest, TheNewestKeyHeldRepeatsAndItsReleaseStopsIt) {
  Press(vkRight);
  Wait(30);
  Press(vkUp);  // Right still held
  const View before = Rig.View().View();
  Wait(30);
  const View after = Rig.View().View();
  EXPECT_EQ(after.PosX, before.PosX);
  EXPECT_GT(after.PosY, before.PosY);
  Release(vkRight);
  Wait(30);
  EXPECT_GT(Rig.View().View().PosY, after.PosY) << "releasing the older key leaves the newer one repeating";
  Release(vkUp);
  const View stopped = Rig.View().View();
  Wait(90);
  EXPECT_EQ(Rig.View().View(), stopped);
}

TEST_F(KeyboardTest, LosingTheFocusStopsAHeldKey) {
  Press(vkLeft);
  Wait(30);
  Rig.Screen.Focus(0);
  Rig.Process();
  const View stopped = Rig.View().View();
  Wait(120);
  EXPECT_EQ(Rig.View().View(), stopped);
  EXPECT_FALSE(Rig.View().Keys()->Timer().Enabled());
}

TEST_F(KeyboardTest, EscapeAndCtrlQCloseTheWindowOtherKeysDoNot) {
  struct Case {
    const char* Name;
    TKey Key;
    TShiftState Shift;
    bool Closes;
  };
  const Case cases[] = {
      {"Escape", vkEscape, 0, true},
      {"Ctrl+Q", 'q', ssCtrl, true},
      {"Ctrl+Shift+Q", 'Q', ssCtrl | ssShift, true},
      {"Q", 'q', 0, false},
      {"Alt+Q", 'q', ssAlt, false},
      {"Ctrl+Alt+Q", 'q', ssCtrl | ssAlt, false},
      {"Ctrl+W", 'w', ssCtrl, false},
      {"Ctrl+Escape", vkEscape, ssCtrl, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyClosesWindow(c.Key, c.Shift), c.Closes) << c.Name;
  }
  Press(vkEscape);
  EXPECT_FALSE(Rig.View().Visible());
  EXPECT_TRUE(Rig.App.Terminated()) << "closing the main window ends the loop, as the close button does";
}

}  // namespace
