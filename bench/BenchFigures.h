// SPDX-License-Identifier: MIT
// The figures a benchmark reports: each one measured against its floor in the same run, kept as
// a line of the file named by $RELIEF_BENCH_FIGURES so that scripts/run-bench can put every
// figure of a run into one table.
#pragma once

#include <string>

class PairedSamples;

struct BenchFigure {
  std::string Name;      // what was measured, e.g. "DrawScene frame, 792 × 573 window"
  std::string Measured;  // the figure with its unit
  std::string Floor;     // what it is measured against, with its unit
  double Ratio = 0;      // figure / floor
  std::string Note;      // the floor's definition and anything that qualifies the ratio
  // How far the ratio ranges: the middle half of the pairs' ratios; none when both are 0.
  double RatioLow = 0, RatioHigh = 0;
};

// The ratio as the report gives it: "1.02", with its spread "1.02 (0.99–1.05)" when known.
std::string FormatRatio(const BenchFigure& figure);

// Prints the figure and appends it to $RELIEF_BENCH_FIGURES when that is set.
void ReportFigure(const BenchFigure& figure);

// A figure measured in pairs: the median of each side (the floor's followed by `floorName`) and
// of the pairs' ratios, with their spread; `format` gives a value with its unit.
BenchFigure PairedFigure(std::string name, const PairedSamples& samples, std::string (*format)(double),
                         const std::string& floorName, std::string note);

// ", pinned to 2 cores" when this process may run on fewer processors than the machine has
// online (as under taskset), else "": for the names of figures that depend on it.
std::string PinnedSuffix();

// "12.3 ms", "845 µs", "1.20 s": three significant digits in a unit that suits.
std::string FormatSeconds(double seconds);
// "45.6 MB" (10^6 bytes).
std::string FormatBytes(double bytes);
