// SPDX-License-Identifier: MIT
// Waiting on the frames a program presents in one window, counted from outside as the drawing
// the X server reports (every swap puts the new picture on the window in one request).
#pragma once

#include <chrono>

#include "support/x11test/DamageCounter.h"

namespace harness {

// Waits until `count` frames are counted or `timeout` passes; returns the count.
int WaitForFrames(x11test::DamageCounter& frames, int count, std::chrono::milliseconds timeout);
// Waits until no frame has come for `quiet` (or `timeout` passes); returns the count.
int WaitForQuiet(x11test::DamageCounter& frames, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

}  // namespace harness
