// The message box probe has no core to report to: the box's own loop serves it.
#include "toolkit/Input.h"

namespace tk {

void InputMouseMove(TNativeWindow, int, int, TShiftState) {}
void InputMouseButton(TNativeWindow, TMouseButton, bool, int, int, TShiftState, std::int64_t) {}
void InputExpose(TNativeWindow, const TRect&) {}
void InputResized(TNativeWindow, int, int) {}
void InputCloseRequest(TNativeWindow) {}

}  // namespace tk
