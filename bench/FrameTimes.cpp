// SPDX-License-Identifier: MIT
// relief-bench-frames [--leave-heap] FRAMES: starts as the viewer starts (the heap thresholds
// first, unless --leave-heap leaves glibc's to it), shows the main window at its first size, then
// draws FRAMES frames, each finished with glFinish, and prints the median frame time in seconds.
// For bench-heap, which starts it with and without GLIBC_TUNABLES.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "app/HeapThresholds.h"
#include "bench/PairedSamples.h"
#include "support/realwindow/RealWindow.h"

namespace {
constexpr int kWarmFrames = 5;  // shaders compiled, scene storage in use
}

int main(int argc, char** argv) {
  const bool leaveHeap = argc == 3 && std::strcmp(argv[1], "--leave-heap") == 0;
  const int frames = argc >= 2 ? std::atoi(argv[argc - 1]) : 0;
  if (frames <= 0 || argc > 3 || (argc == 3 && !leaveHeap)) {
    std::fprintf(stderr, "usage: relief-bench-frames [--leave-heap] FRAMES\n");
    return 2;
  }
  if (!leaveHeap) FixHeapThresholds();
  try {
    RealWindow window;
    TForm3DView& view = window.View();
    std::vector<double> times;
    for (int i = 0; i < kWarmFrames + frames; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      view.DrawScene();
      glFinish();
      if (i >= kWarmFrames) times.push_back(SecondsSince(t0));
    }
    std::printf("%.9f\n", Median(times));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "relief-bench-frames: %s\n", e.what());
    return 1;
  }
  return 0;
}
