// SPDX-License-Identifier: MIT
// The real keyboard, pressed through XTest as if by the user, and the focus given as a window
// manager gives it. Each call waits until the server has handled it.
#pragma once

#include <X11/Xlib.h>

#include "support/x11test/TestDisplay.h"

namespace x11test {

void FocusWindow(TestDisplay& display, Window window);
// The key that types `keysym`, with Shift held around it when the layout needs it for that
// keysym ('+' on a US layout). Modifier keys are keysyms too (XK_Control_L).
void PressKey(TestDisplay& display, KeySym keysym);
void ReleaseKey(TestDisplay& display, KeySym keysym);
void TapKey(TestDisplay& display, KeySym keysym);  // press and release

}  // namespace x11test
