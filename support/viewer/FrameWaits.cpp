// SPDX-License-Identifier: MIT
#include "support/viewer/FrameWaits.h"

#include <thread>

using namespace std::chrono_literals;

namespace harness {

// Polls a damage counter, sleeping a millisecond between looks, against a steady-clock deadline.
// One wait ends at a wanted total, the other once the total has stood still; both return the last
// count read, so a result below `count` reveals a timeout in the first.
int WaitForFrames(x11test::DamageCounter& frames, int count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int seen = frames.Count();
  while (seen < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
    seen = frames.Count();
  }
  return seen;
}

int WaitForQuiet(x11test::DamageCounter& frames, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int seen = frames.Count();
  auto since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
    if (const int now = frames.Count(); now != seen) {
      seen = now;
      // Each change in the count restarts the quiet period.
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since >= quiet) {
      break;
    }
  }
  return seen;
}

}  // namespace harness
