// SPDX-License-Identifier: MIT
// Stands in for the toolkit core in the backend's own tests: the Input functions record what
// the backend reports, for the tests to look at.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {

struct TRecordedInput {
  enum TKind { Moved, Pressed, Wheeled, Left, Keyed, Focused, Exposed, SizeChanged, CloseAsked } Kind;
  TNativeWindow Native = 0;
  int X = 0, Y = 0;  // position; the new size for SizeChanged
  TMouseButton Button = mbLeft;
  bool Down = false;  // a button or key pressed; the focus gained
  TShiftState Shift = 0;
  std::int64_t TimeMs = 0;
  TRect Area;
  int Notches = 0;
  TKey Key = 0;
};

std::vector<TRecordedInput>& RecordedInputs();

}  // namespace tk
