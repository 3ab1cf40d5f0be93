// SPDX-License-Identifier: MIT
#include "support/x11test/KeyInput.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace x11test {

namespace {

// Whether the key's keysym is its shifted one.
bool NeedsShift(TestDisplay& display, KeyCode code, KeySym keysym) {
  // Level 0 is the plain key and level 1 the shifted one, both in the first layout group. The
  // first test keeps Shift out when both levels give the same keysym.
  return XkbKeycodeToKeysym(display, code, 0, 0) != keysym && XkbKeycodeToKeysym(display, code, 0, 1) == keysym;
}

void Fake(TestDisplay& display, KeyCode code, bool down) {
  XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
  XSync(display, False);
}

}  // namespace

void FocusWindow(TestDisplay& display, Window window) {
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  XSync(display, False);
}

void PressKey(TestDisplay& display, KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(display, keysym);
  // Shift goes down first, so that the server already counts it as held when the key arrives.
  if (NeedsShift(display, code, keysym)) Fake(display, XKeysymToKeycode(display, XK_Shift_L), true);
  Fake(display, code, true);
}

void ReleaseKey(TestDisplay& display, KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(display, keysym);
  Fake(display, code, false);
  // The reverse of the press: the key comes up while Shift is still held.
  if (NeedsShift(display, code, keysym)) Fake(display, XKeysymToKeycode(display, XK_Shift_L), false);
}

void TapKey(TestDisplay& display, KeySym keysym) {
  PressKey(display, keysym);
  ReleaseKey(display, keysym);
}

}  // namespace x11test
