// SPDX-License-Identifier: MIT
// What a backend reports to the core. Backends call these from WaitEvents() and from nowhere
// else; the core routes each report to controls (capture, hit testing, click and double-click
// synthesis, painting, layout).
#pragma once

#include <cstdint>

#include "toolkit/Backend.h"
#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {

// The pointer moved; (x, y) in the client coordinates of `window`, which may lie outside it
// while the pointer is grabbed or a button is held.
void InputMouseMove(TNativeWindow window, int x, int y, TShiftState shift);

// A mouse button went down or up. `timeMs` is on the backend's NowMs() clock; the core makes
// double-clicks from it.
void InputMouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs);

// The wheel turned by `notches` (positive away from the user), one report per notch as the
// platform counts them; (x, y) as for a move.
void InputMouseWheel(TNativeWindow window, int notches, int x, int y, TShiftState shift);

// The pointer left the top-level window `window` for a window that is not ours (or the desktop).
void InputMouseLeave(TNativeWindow window);

// A key went down or up while the top-level window `window` had the keyboard focus. A key the
// user holds may be reported down again for each of the platform's repeats, and its release must
// report the key its press reported; the core folds the repeats away.
void InputKey(TNativeWindow window, TKey key, bool down, TShiftState shift);

// The top-level window `window` got or lost the keyboard focus. Keys held while it goes are
// released for the core.
void InputFocusChanged(TNativeWindow window, bool focused);

// Part of a window must be painted again (its contents were lost or never drawn).
void InputExpose(TNativeWindow window, const TRect& area);

// A top-level window's client area now has this size (the window manager or the server changed
// it). The core applies the form's size limits and realigns.
void InputResized(TNativeWindow window, int clientWidth, int clientHeight);

// The user asked to close a top-level window (WM_DELETE_WINDOW).
void InputCloseRequest(TNativeWindow window);

}  // namespace tk
