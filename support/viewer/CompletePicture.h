// SPDX-License-Identifier: MIT
// The viewer's whole window in a capture of its client area: the toolbar with no button lit,
// the display panel's frame and the map. The windows of the toolbar, the panel and the drawing
// are painted one after the other, so two equal captures alone do not tell that it has come.
#pragma once

// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <chrono>

#include "support/viewer/Session.h"
#include "support/viewer/ToolbarPictures.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace harness {

// Whether the display panel's frame shows.
bool FramePainted(const tk::TBitmap& shot);
// The bounding box of the pixels in `area` that are not black: where the map is drawn.
tk::TRect MapBounds(const tk::TBitmap& shot, const tk::TRect& area);

// Captures until two captures in a row agree and show the whole window: the toolbar as
// `pictures` make it with no button lit, the frame and, when `withMap`, the map. Returns the
// last capture; `settled` tells whether it came.
tk::TBitmap CaptureComplete(Session& viewer, const ToolbarPictures& pictures, bool withMap, bool& settled,
                            std::chrono::milliseconds timeout = 10s);

}  // namespace harness
