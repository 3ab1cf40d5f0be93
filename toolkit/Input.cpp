// SPDX-License-Identifier: MIT
#include "toolkit/Input.h"

#include "toolkit/Application.h"
#include "toolkit/internal/ApplicationCore.h"

namespace tk {

// Without an application the report is dropped, here and in the functions below, so a backend need
// not check for one.
void InputMouseMove(TNativeWindow window, int x, int y, TShiftState shift) {
  if (Application) Application->Core().Router.MouseMove(window, x, y, shift);
}

// The time goes through unchanged; it has to come from the same clock for every press, or the
// double-click test compares unrelated numbers.
void InputMouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs) {
  if (Application) Application->Core().Router.MouseButton(window, button, down, x, y, shift, timeMs);
}

void InputMouseWheel(TNativeWindow window, int notches, int x, int y, TShiftState shift) {
  if (Application) Application->Core().Router.MouseWheel(window, notches, x, y, shift);
}

void InputMouseLeave(TNativeWindow window) {
  if (Application) Application->Core().Router.MouseLeave(window);
}

// Repeated presses are passed on as they come; the router sorts them out, not this function.
void InputKey(TNativeWindow window, TKey key, bool down, TShiftState shift) {
  if (Application) Application->Core().Router.Key(window, key, down, shift);
}

void InputFocusChanged(TNativeWindow window, bool focused) {
  if (Application) Application->Core().Router.Focus(window, focused);
}

void InputExpose(TNativeWindow window, const TRect& area) {
  if (Application) Application->Core().Router.Expose(window, area);
}

// Takes the client size, without the frame.
void InputResized(TNativeWindow window, int clientWidth, int clientHeight) {
  if (Application) Application->Core().Router.Resized(window, clientWidth, clientHeight);
}

// Closes nothing by itself: the request goes to the router, and the window still exists when the
// backend makes this call.
void InputCloseRequest(TNativeWindow window) {
  if (Application) Application->Core().Router.CloseRequest(window);
}

}  // namespace tk
