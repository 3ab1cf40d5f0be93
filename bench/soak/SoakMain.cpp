// SPDX-License-Identifier: MIT
// relief-soak [--leak-build] VIEWER [ACTIONS]: a long run of the viewer through the real pointer
// under Xvfb. Holds the pad buttons (each for 10 to 30 repeats, the opposite button of a pair as
// long) and clicks the reset button after every round, until ACTIONS (10,000) actions have been
// drawn, counted as the frames that reach the display area. Passes when every reset click drew
// exactly one frame, the viewer then closes with exit code 0 (a LeakSanitizer build ends
// otherwise when it finds a leak), and resident memory after the last action is within 1 % of
// what it was after the first 1,000. With --leak-build memory is reported but not judged: the
// sanitizer's allocator keeps and returns memory in chunks of its own, which moves the resident
// size by several percent either way.
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "bench/PairedSamples.h"
#include "bench/ViewerSetup.h"
#include "support/viewer/FrameWaits.h"
#include "support/viewer/MainWindowDesign.h"
#include "support/viewer/Session.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/TestDisplay.h"

using namespace std::chrono_literals;

namespace {

constexpr int kClient[2] = {392, 373};
constexpr int kFirst = 1000;  // memory is first read after this many actions (a tenth of a shorter run)
constexpr double kMaxGrowth = 0.01;
// The pad buttons in pairs that undo each other, and the reset button.
constexpr std::array<const char*, 12> kPad = {
    "Image1Top", "Image1Bottom", "Image1Left", "Image1Right", "Image1CenterTop", "Image1CenterBottom",
    "Image3Top", "Image3Bottom", "Image3Left", "Image3Right", "Image3CenterTop", "Image3CenterBottom"};
constexpr char kReset[] = "Image2Center";

class Soak {
 public:
  Soak(x11test::TestDisplay& display, const std::string& viewer) : FDisplay(display), FViewer(display, viewer) {
    FViewer.WaitForFirstFrame(ViewerSample(kClient[0], kClient[1]), 500ms, 30s);
    FFrames.emplace(display, FViewer.DrawingWindow());
    harness::WaitForQuiet(*FFrames, 300ms, 10s);
    FBase = FFrames->Count();
  }

  int Actions() { return FFrames->Count() - FBase; }
  int ResetMismatches() const { return FResetMismatches; }
  harness::Session& Viewer() { return FViewer; }

  // Holds a button until `repeats` more frames have come, then lets go.
  void Hold(const char* button, int repeats) {
    PointAt(button);
    const int target = FFrames->Count() + repeats;
    x11test::PressButton(FDisplay);
    if (harness::WaitForFrames(*FFrames, target, 10s) < target) {
      throw std::runtime_error(std::string("no repeats on ") + button);
    }
    x11test::ReleaseButton(FDisplay);
    harness::WaitForQuiet(*FFrames, 50ms, 10s);
  }

  // Clicks the reset button; it must draw one frame, no more, no fewer.
  void ClickReset() {
    PointAt(kReset);
    const int before = FFrames->Count();
    x11test::PressButton(FDisplay);
    x11test::ReleaseButton(FDisplay);
    harness::WaitForFrames(*FFrames, before + 1, 5s);
    if (harness::WaitForQuiet(*FFrames, 50ms, 10s) != before + 1) ++FResetMismatches;
  }

 private:
  void PointAt(const char* button) {
    const tk::TPoint p = harness::ViewerDesign().Centre(button, kClient[0]);
    // Two moves, as a hand makes many: the first only leaves the button that holds the capture
    // (the one lit, or the reset button after its click), the second lights this one.
    // Apart in time, so that the program does not take them as one.
    FViewer.MovePointer(p);
    std::this_thread::sleep_for(20ms);
    FViewer.MovePointer({p.X + 1, p.Y});
    std::this_thread::sleep_for(20ms);
  }

  x11test::TestDisplay& FDisplay;
  harness::Session FViewer;
  std::optional<x11test::DamageCounter> FFrames;
  int FBase = 0;
  int FResetMismatches = 0;
};

std::string Megabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f MB", bytes / 1e6);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const bool leakBuild = argc > 1 && std::string(argv[1]) == "--leak-build";
  if (leakBuild) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: relief-soak [--leak-build] VIEWER [ACTIONS]\n");
    return 2;
  }
  const int total = argc > 2 ? std::atoi(argv[2]) : 10000;
  const int first = std::max(1, std::min(kFirst, total / 10));
  try {
    x11test::TestDisplay display;
    Soak soak(display, argv[1]);
    const auto start = std::chrono::steady_clock::now();
    double firstRss = 0;
    int hold = 0, nextReport = first;
    while (soak.Actions() < total) {
      for (std::size_t b = 0; b < kPad.size() && soak.Actions() < total; b += 2, ++hold) {
        const int repeats = 10 + hold * 7 % 21;
        soak.Hold(kPad[b], repeats);
        soak.Hold(kPad[b + 1], repeats);
      }
      soak.ClickReset();
      if (soak.Actions() >= nextReport) {
        const double rss = soak.Viewer().ResidentBytes();
        if (firstRss == 0) firstRss = rss;
        std::printf("%6d actions, %4.0f s, resident %s\n", soak.Actions(), SecondsSince(start), Megabytes(rss).c_str());
        std::fflush(stdout);
        nextReport = (soak.Actions() / first + 1) * first;
      }
    }
    const double lastRss = soak.Viewer().ResidentBytes();
    const double growth = (lastRss - firstRss) / firstRss;
    const int mismatches = soak.ResetMismatches();
    const int actions = soak.Actions();
    const int code = soak.Viewer().Close(60s);
    std::printf(
        "soak: %d actions in %.0f s; resident %s after the first %d, %s after the last (%+.2f %%); "
        "reset clicks off by one frame: %d; exit code %d%s\n",
        actions, SecondsSince(start), Megabytes(firstRss).c_str(), first, Megabytes(lastRss).c_str(), growth * 100,
        mismatches, code, leakBuild ? " (memory not judged in a leak build)" : "");
    const bool passed = (leakBuild || std::fabs(growth) < kMaxGrowth) && mismatches == 0 && code == 0;
    std::printf("soak: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "relief-soak: %s\n", e.what());
    return 1;
  }
}
