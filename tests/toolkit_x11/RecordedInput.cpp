// SPDX-License-Identifier: MIT
#include "tests/toolkit_x11/RecordedInput.h"

#include "toolkit/Input.h"

namespace tk {

// Collects the backend's reports in one list for the whole process, in the order they arrive. The
// Input functions only append to it, so emptying it between steps is up to the tests.
std::vector<TRecordedInput>& RecordedInputs() {
  static std::vector<TRecordedInput> inputs;
  return inputs;
}

// The braces fill TRecordedInput by position, so its field order must match here and below. Fields
// a report has no value for get neutral fillers: mbLeft here does not mean a button was pressed.
void InputMouseMove(TNativeWindow window, int x, int y, TShiftState shift) {
  RecordedInputs().push_back({TRecordedInput::Moved, window, x, y, mbLeft, false, shift, 0, {}});
}

void InputMouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs) {
  RecordedInputs().push_back({TRecordedInput::Pressed, window, x, y, button, down, shift, timeMs, {}});
}

// Notches and Key come after Area in the struct, so they are set by name afterwards.
void InputMouseWheel(TNativeWindow window, int notches, int x, int y, TShiftState shift) {
  TRecordedInput i{TRecordedInput::Wheeled, window, x, y, mbLeft, false, shift, 0, {}};
  i.Notches = notches;
  RecordedInputs().push_back(i);
}

// A leave carries no position; the zeros are not a place.
void InputMouseLeave(TNativeWindow window) {
  RecordedInputs().push_back({TRecordedInput::Left, window, 0, 0, mbLeft, false, 0, 0, {}});
}

void InputKey(TNativeWindow window, TKey key, bool down, TShiftState shift) {
  TRecordedInput i{TRecordedInput::Keyed, window, 0, 0, mbLeft, down, shift, 0, {}};
  i.Key = key;
  RecordedInputs().push_back(i);
}

void InputFocusChanged(TNativeWindow window, bool focused) {
  RecordedInputs().push_back({TRecordedInput::Focused, window, 0, 0, mbLeft, focused, 0, 0, {}});
}

void InputExpose(TNativeWindow window, const TRect& area) {
  RecordedInputs().push_back({TRecordedInput::Exposed, window, 0, 0, mbLeft, false, 0, 0, area});
}

void InputResized(TNativeWindow window, int clientWidth, int clientHeight) {
  RecordedInputs().push_back({TRecordedInput::SizeChanged, window, clientWidth, clientHeight, mbLeft, false, 0, 0, {}});
}

void InputCloseRequest(TNativeWindow window) {
  RecordedInputs().push_back({TRecordedInput::CloseAsked, window, 0, 0, mbLeft, false, 0, 0, {}});
}

}  // namespace tk
