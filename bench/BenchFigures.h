// SPDX-License-Identifier: MIT
// The figures a benchmark reports: each one measured against its floor in the same run, kept as
// a line of the file named by $RELIEF_BENCH_FIGURES so that scripts/run-bench can put every
// figure of a run into one table.
#pragma once

#include <string>

struct BenchFigure {
  std::string Name;      // what was measured, e.g. "DrawScene frame, 792 × 573 window"
  std::string Measured;  // the figure with its unit
  std::string Floor;     // what it is measured against, with its unit
  double Ratio = 0;      // figure / floor
  std::string Note;      // the floor's definition and anything that qualifies the ratio
};

// Prints the figure and appends it to $RELIEF_BENCH_FIGURES when that is set.
void ReportFigure(const BenchFigure& figure);

// "12.3 ms", "845 µs", "1.20 s": three significant digits in a unit that suits.
std::string FormatSeconds(double seconds);
// "45.6 MB" (10^6 bytes).
std::string FormatBytes(double bytes);
