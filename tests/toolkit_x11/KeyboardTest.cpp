// SPDX-License-Identifier: MIT
// Keys on the X11 backend under the real server: what reaches the focused top-level window,
// the key a press reported kept for its release, autorepeat in either of X's two ways, and the
// focus going.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "support/x11test/KeyInput.h"
#include "support/x11test/PointerInput.h"
#include "tests/toolkit_x11/BackendFixture.h"

namespace tk {
namespace {

class KeyboardTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    FTop = ShowTopLevel(TRect::FromBounds(100, 100, 300, 200), "keys");
    FChild = FBackend->CreateWindow(FTop, TRect::FromBounds(10, 20, 100, 80));
    FBackend->ShowWindow(FChild, true);
    x11test::MovePointer(*FDisplay, 100 + 10 + 5, 100 + 20 + 5);  // over the child: keys still reach the top
    x11test::FocusWindow(*FDisplay, FBackend->XWindow(FTop));
    Settle();
  }

  // The keys recorded until `last` comes up, as "down +" / "up Home shift".
  std::vector<std::string> KeysUntilUp(TKey last) {
    const auto up = WaitFor(
        [last](const TRecordedInput& i) { return i.Kind == TRecordedInput::Keyed && !i.Down && i.Key == last; });
    EXPECT_TRUE(up) << "no release of " << KeyText(last);
    std::vector<std::string> keys;
    for (const auto& i : RecordedInputs()) {
      if (i.Kind != TRecordedInput::Keyed) continue;
      EXPECT_EQ(i.Native, FTop);
      keys.push_back(std::string(i.Down ? "down " : "up ") + KeyText(i.Key) + ((i.Shift & ssShift) ? " shift" : ""));
    }
    RecordedInputs().clear();
    return keys;
  }

  // A key event as the server would deliver it, sent straight to the top-level window.
  void Send(int type, KeySym keysym, Time time) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.display = *FDisplay;
    event.xkey.window = FBackend->XWindow(FTop);
    event.xkey.root = FDisplay->Root();
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(*FDisplay, keysym);
    event.xkey.time = time;
    XSendEvent(*FDisplay, event.xkey.window, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }

  TNativeWindow FTop = 0, FChild = 0;
};

using Keys = std::vector<std::string>;

TEST_F(KeyboardTest, KeysReachTheFocusedTopLevelWindowAsTheToolkitsCodes) {
  x11test::TapKey(*FDisplay, XK_Home);
  x11test::TapKey(*FDisplay, XK_KP_Add);
  x11test::TapKey(*FDisplay, XK_bracketright);
  EXPECT_EQ(KeysUntilUp(']'), (Keys{"down Home", "up Home", "down +", "up +", "down ]", "up ]"}));
}

TEST_F(KeyboardTest, AReleaseReportsTheKeyItsPressReportedEvenWithShiftLetGoFirst) {
  x11test::PressKey(*FDisplay, XK_Shift_L);
  x11test::PressKey(*FDisplay, XK_equal);  // '+' with Shift held on a US layout
  x11test::ReleaseKey(*FDisplay, XK_Shift_L);
  x11test::ReleaseKey(*FDisplay, XK_equal);
  EXPECT_EQ(KeysUntilUp('+'), (Keys{"down + shift", "up +"}));
}

TEST_F(KeyboardTest, XsAutorepeatComesAsPressesOfAHeldKeyInEitherOfItsForms) {
  // The older form: a release and a press at one time between the repeats. The release is
  // folded away; the press is left for the core, as a detectable repeat is.
  Send(KeyPress, XK_Left, 1000);
  Send(KeyRelease, XK_Left, 1030);
  Send(KeyPress, XK_Left, 1030);
  Send(KeyRelease, XK_Left, 1060);
  Send(KeyPress, XK_Left, 1060);
  Send(KeyRelease, XK_Left, 1200);  // the user lets go
  XSync(*FDisplay, False);
  EXPECT_EQ(KeysUntilUp(vkLeft), (Keys{"down ←", "down ←", "down ←", "up ←"}));
}

TEST_F(KeyboardTest, TheFocusGoingIsReportedAndAKeyWithoutACodeIsNot) {
  x11test::TapKey(*FDisplay, XK_Shift_L);
  x11test::FocusWindow(*FDisplay, FDisplay->Root());
  const auto lost = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Focused && !i.Down; });
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->Native, FTop);
  for (const auto& i : RecordedInputs()) EXPECT_NE(i.Kind, TRecordedInput::Keyed) << "Shift alone is no key";
  RecordedInputs().clear();
  x11test::FocusWindow(*FDisplay, FBackend->XWindow(FTop));
  const auto got = WaitFor([](const TRecordedInput& i) { return i.Kind == TRecordedInput::Focused && i.Down; });
  EXPECT_TRUE(got);
}

}  // namespace
}  // namespace tk
