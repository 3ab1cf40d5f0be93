// SPDX-License-Identifier: MIT
// Whole steps out of a drag's motion along one axis. The steps owed are the drag's whole
// displacement so far times the steps per pixel, rounded toward zero, less the steps already
// taken: no remainder is lost between motions, and a drag brought back to where it began has
// taken back every step it took.
#pragma once

#include <cmath>
#include <cstdint>

class DragSteps {
 public:
  DragSteps() = default;  // takes no steps
  // Steps per pixel as the quotient of the two, kept apart so that a whole ratio stays exact:
  // 180 steps across 390 pixels give exactly 6 steps for 13 pixels.
  DragSteps(double steps, double pixels) : FSteps(steps), FPixels(pixels) {}

  // The steps to take now for a motion of `pixels` (negative: backwards).
  int Move(int pixels) {
    FMoved += pixels;
    if (FPixels <= 0) return 0;
    const auto owed = static_cast<std::int64_t>(std::trunc(static_cast<double>(FMoved) * FSteps / FPixels));
    const auto now = static_cast<int>(owed - FTaken);
    FTaken = owed;
    return now;
  }

  std::int64_t Moved() const { return FMoved; }
  std::int64_t Taken() const { return FTaken; }

 private:
  double FSteps = 0;
  double FPixels = 0;
  std::int64_t FMoved = 0;
  std::int64_t FTaken = 0;
};
