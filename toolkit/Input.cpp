// SPDX-License-Identifier: MIT
#include "toolkit/Input.h"

#include "toolkit/Application.h"
#include "toolkit/internal/ApplicationCore.h"

namespace tk {

void InputMouseMove(TNativeWindow window, int x, int y, TShiftState shift) {
  if (Application) Application->Core().Router.MouseMove(window, x, y, shift);
}

void InputMouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs) {
  if (Application) Application->Core().Router.MouseButton(window, button, down, x, y, shift, timeMs);
}

void InputExpose(TNativeWindow window, const TRect& area) {
  if (Application) Application->Core().Router.Expose(window, area);
}

void InputResized(TNativeWindow window, int clientWidth, int clientHeight) {
  if (Application) Application->Core().Router.Resized(window, clientWidth, clientHeight);
}

void InputCloseRequest(TNativeWindow window) {
  if (Application) Application->Core().Router.CloseRequest(window);
}

}  // namespace tk
