// SPDX-License-Identifier: MIT
// What is on the screen, read back as a toolkit bitmap (0x00RRGGBB, rows top to bottom). Write
// one out with WritePng (support/png/PngFile.h).
#pragma once

#include <X11/Xlib.h>

#include "support/x11test/TestDisplay.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace x11test {

// `area` of the root window (clipped to the screen): what the user sees there, whichever
// windows and visuals make it up.
tk::TBitmap CaptureRoot(TestDisplay& display, const tk::TRect& area);
// What the screen shows over the window's area (clipped to the screen); empty when the window
// is gone.
tk::TBitmap CaptureWindow(TestDisplay& display, Window window);

}  // namespace x11test
