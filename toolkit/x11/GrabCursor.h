// SPDX-License-Identifier: MIT
// The closed hand shown while something is dragged: X's cursor font has none, so it is drawn
// here, 16 x 16, black on white.
#pragma once

#include <X11/Xlib.h>

namespace tk {

Cursor CreateGrabCursor(Display* display);  // the caller frees it

}  // namespace tk
