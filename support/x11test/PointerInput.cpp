// SPDX-License-Identifier: MIT
#include "support/x11test/PointerInput.h"

#include <X11/extensions/XTest.h>

namespace x11test {

// Sends motion and button events through the server's input path, so they reach whichever window
// is under the pointer, with a round trip after each event.
void MovePointer(TestDisplay& display, int rootX, int rootY) {
  XTestFakeMotionEvent(display, DefaultScreen(display.Get()), rootX, rootY, CurrentTime);
  XSync(display, False);
}

void MovePointerTo(TestDisplay& display, Window window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child = None;
  // Turns window coordinates into root ones, which the motion request needs; `child` is only there
  // because the call demands it.
  XTranslateCoordinates(display, window, display.Root(), x, y, &rootX, &rootY, &child);
  MovePointer(display, rootX, rootY);
}

void PressButton(TestDisplay& display, unsigned button) {
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XSync(display, False);
}

void ReleaseButton(TestDisplay& display, unsigned button) {
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
}

void ClickAt(TestDisplay& display, Window window, int x, int y, unsigned button) {
  // Button events carry no position of their own and happen where the pointer is, so the move has
  // to come first.
  MovePointerTo(display, window, x, y);
  PressButton(display, button);
  ReleaseButton(display, button);
}

}  // namespace x11test
