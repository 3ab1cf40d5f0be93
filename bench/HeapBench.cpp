// SPDX-License-Identifier: MIT
// bench-heap: whether the heap's state can slow the viewer's frames. relief-bench-frames
// starts as the viewer does and times its frames; it runs with the environment forcing glibc's
// heap into its default, never-adjusted state (the trim threshold at 128 KiB; then the mapping
// threshold also below the driver's 64 KiB blocks), against the same started plainly. Each round
// also runs the forced starts without the viewer's own thresholds, to show what they prevent.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/PairedSamples.h"
#include "support/x11test/ChildProcess.h"

namespace {

constexpr int kRounds = 9;
constexpr char kFrames[] = "60";

// glibc's heap as the environment can force it: fixed thresholds that it never adjusts.
struct ForcedHeap {
  const char* Name;
  const char* Tunables;
};
constexpr ForcedHeap kForced[] = {
    {"trim threshold forced to glibc's default", "glibc.malloc.trim_threshold=131072"},
    {"trim and mapping thresholds forced low", "glibc.malloc.trim_threshold=131072:glibc.malloc.mmap_threshold=32768"},
};

// One run of relief-bench-frames, under `tunables` when given; its median frame time in seconds.
double MedianFrame(const char* tunables, bool leaveHeap) {
  // The tunables are read when a process starts: set for the child, they leave this one as it is.
  if (tunables) setenv("GLIBC_TUNABLES", tunables, 1);
  std::vector<std::string> arguments;
  if (leaveHeap) arguments.push_back("--leave-heap");
  arguments.push_back(kFrames);
  x11test::ChildProcess child(RELIEF_BENCH_FRAMES, arguments);
  unsetenv("GLIBC_TUNABLES");
  const auto code = child.WaitForExit(std::chrono::minutes(2));
  if (code != 0) throw std::runtime_error("relief-bench-frames failed");
  const double seconds = std::strtod(child.Output().c_str(), nullptr);
  if (seconds <= 0) throw std::runtime_error("relief-bench-frames gave no frame time");
  return seconds;
}

std::string RatioText(const PairedSamples& s) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f (%.2f–%.2f)", s.MedianRatio(), s.LowerQuartileRatio(), s.UpperQuartileRatio());
  return text;
}

}  // namespace

int main() {
  try {
    constexpr std::size_t kStates = std::size(kForced);
    // Each forced state against the plain start of its round, with the viewer's thresholds and without.
    PairedSamples fixed[kStates], left[kStates];
    for (int round = 0; round < kRounds; ++round) {
      double leftTimes[kStates];
      for (std::size_t k = 0; k < kStates; ++k) leftTimes[k] = MedianFrame(kForced[k].Tunables, true);
      // The plain start and the forced ones in turn, their order rotated from round to round so
      // that each takes every place equally often.
      double times[kStates + 1];  // the plain start's last
      for (std::size_t i = 0; i <= kStates; ++i) {
        const std::size_t k = (i + static_cast<std::size_t>(round)) % (kStates + 1);
        times[k] = MedianFrame(k < kStates ? kForced[k].Tunables : nullptr, false);
      }
      for (std::size_t k = 0; k < kStates; ++k) {
        fixed[k].Add(times[k], times[kStates]);
        left[k].Add(leftTimes[k], times[kStates]);
      }
    }
    for (std::size_t k = 0; k < kStates; ++k) {
      ReportFigure(PairedFigure(
          std::string("DrawScene frame, 392 × 373 window, heap ") + kForced[k].Name, fixed[k], FormatSeconds,
          "started plainly",
          "the median of " + std::string(kFrames) + " frames of a process started as the viewer starts, with " +
              "GLIBC_TUNABLES=" + kForced[k].Tunables + ", against one started without, " + std::to_string(kRounds) +
              " pairs; the viewer's own thresholds, set with mallopt at the start of main, override the "
              "environment's; a start so forced that leaves them out draws " +
              RatioText(left[k]) + " times as slow"));
    }
  } catch (const std::exception& e) {
    std::cerr << "bench-heap: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
