// SPDX-License-Identifier: MIT
// Messages a window manager or the keyboard would send to a window.
#pragma once

#include <X11/Xlib.h>

#include "support/x11test/TestDisplay.h"

namespace x11test {

// What the window manager sends when the user clicks the close button: WM_DELETE_WINDOW.
void SendCloseRequest(TestDisplay& display, Window window);
// A key press and release delivered straight to `window`, whoever has the focus.
void SendKey(TestDisplay& display, Window window, KeySym key);

}  // namespace x11test
