// SPDX-License-Identifier: MIT
#include "toolkit/Input.h"

#include "toolkit/Application.h"
#include "toolkit/InputRouter.h"

namespace tk {

void InputMouseMove(TNativeWindow window, int x, int y, TShiftState shift) {
  if (Application) Application->Router().MouseMove(window, x, y, shift);
}

void InputMouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs) {
  if (Application) Application->Router().MouseButton(window, button, down, x, y, shift, timeMs);
}

void InputExpose(TNativeWindow window, const TRect& area) {
  if (Application) Application->Router().Expose(window, area);
}

void InputResized(TNativeWindow window, int clientWidth, int clientHeight) {
  if (Application) Application->Router().Resized(window, clientWidth, clientHeight);
}

void InputCloseRequest(TNativeWindow window) {
  if (Application) Application->Router().CloseRequest(window);
}

}  // namespace tk
