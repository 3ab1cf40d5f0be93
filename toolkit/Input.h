// SPDX-License-Identifier: MIT
// What a backend reports to the core. Backends call these from WaitEvents() and from nowhere
// else; the core routes each report to controls (capture, hit testing, click and double-click
// synthesis, painting, layout).
#pragma once

#include <cstdint>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"

namespace tk {

// The pointer moved; (x, y) in the client coordinates of `window`, which may lie outside it
// while the pointer is grabbed or a button is held.
void InputMouseMove(TNativeWindow window, int x, int y, TShiftState shift);

// A mouse button went down or up. `timeMs` is on the backend's NowMs() clock; the core makes
// double-clicks from it.
void InputMouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs);

// Part of a window must be painted again (its contents were lost or never drawn).
void InputExpose(TNativeWindow window, const TRect& area);

// A top-level window's client area now has this size (the window manager or the server changed
// it). The core applies the form's size limits and realigns.
void InputResized(TNativeWindow window, int clientWidth, int clientHeight);

// The user asked to close a top-level window (WM_DELETE_WINDOW).
void InputCloseRequest(TNativeWindow window);

}  // namespace tk
