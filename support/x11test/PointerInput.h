// SPDX-License-Identifier: MIT
// The real pointer, moved and pressed through XTest as if by the user. Each call waits until
// the server has handled it.
#pragma once

#include <X11/Xlib.h>

#include "support/x11test/TestDisplay.h"

namespace x11test {

void MovePointer(TestDisplay& display, int rootX, int rootY);
void MovePointerTo(TestDisplay& display, Window window, int x, int y);  // in the window's coordinates
void PressButton(TestDisplay& display, unsigned button = 1);
void ReleaseButton(TestDisplay& display, unsigned button = 1);
void ClickAt(TestDisplay& display, Window window, int x, int y, unsigned button = 1);  // move, press, release

}  // namespace x11test
