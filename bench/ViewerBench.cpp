// SPDX-License-Identifier: MIT
// bench-viewer: the real executable under Xvfb, watched from outside as its user would see it.
//
//  - start-up: from starting the program to its first presented frame (the picture in its display
//    area settling), against relief-bench-glx, which does the same GL work (the same kind of
//    context, the lists compiled from arrays made beforehand, the hidden first frame, one frame
//    presented in a mapped window where the viewer draws), watched the same way;
//  - peak resident memory once the first frame has settled, against relief-bench-glx's;
//  - actions per second while a repeat button is held through the real pointer at the largest
//    window (counted as the frames that reach the display area), against one per 30 ms tick;
//  - frames per second while the map is dragged without pause at the same size, against the
//    held button's rate of the same run.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/PairedSamples.h"
#include "bench/ViewerSetup.h"
#include "support/viewer/FrameWaits.h"
#include "support/viewer/MainWindowDesign.h"
#include "support/viewer/Session.h"
#include "support/x11test/PointerInput.h"
#include "support/x11test/TestDisplay.h"
#include "support/x11test/WindowQueries.h"

using namespace std::chrono_literals;

namespace {

constexpr int kStartUps = 15;  // pairs of start-ups
constexpr int kHolds = 3;      // holds of the repeat button
constexpr auto kHold = 3s;     // counted part of each hold
constexpr double kTickSeconds = 0.030;
constexpr int kSmallClient[2] = {392, 373};
constexpr int kLargeClient[2] = {792, 573};
constexpr char kRepeatButton[] = "Image1CenterTop";  // turns the map about its vertical axis

struct Sample {
  double Seconds = 0;
  double PeakBytes = 0;
};

// One start of `path`: the time to its first frame and its peak memory then; it must close cleanly.
Sample StartOnce(x11test::TestDisplay& display, const std::string& path, const std::string& title,
                 const tk::TRect& sample, const std::vector<std::string>& arguments = {}) {
  harness::Session program(display, path, title, false, arguments);
  Sample s;
  s.Seconds = program.WaitForFirstFrame(sample, 1s, 30s);
  s.PeakBytes = program.PeakResidentBytes();
  if (const int code = program.Close(20s); code != 0) {
    throw std::runtime_error(title + " ended with exit code " + std::to_string(code));
  }
  return s;
}

void MeasureStartUp(x11test::TestDisplay& display) {
  // Both draw in the same place, and are watched there.
  const tk::TRect sample = ViewerSample(kSmallClient[0], kSmallClient[1]);
  const tk::TRect drawing = harness::ViewerDesign().Drawing({kSmallClient[0], kSmallClient[1]});
  const std::vector<std::string> where = {std::to_string(drawing.Left), std::to_string(drawing.Top),
                                          std::to_string(drawing.Width()), std::to_string(drawing.Height())};
  const std::string& viewerTitle = harness::ViewerDesign().Title();
  const auto viewer = [&] { return StartOnce(display, RELIEF_VIEWER, viewerTitle, sample); };
  const auto glx = [&] { return StartOnce(display, RELIEF_MINIMAL_GLX, kMinimalGlxTitle, sample, where); };
  viewer();  // the first start of each reads the libraries from disk: not counted
  glx();
  PairedSamples times, memory;
  for (int i = 0; i < kStartUps; ++i) {
    // Alternating which goes first, so that neither always finds the other's traces in the caches.
    Sample v, g;
    if (i % 2 == 0) {
      v = viewer();
      g = glx();
    } else {
      g = glx();
      v = viewer();
    }
    times.Add(v.Seconds, g.Seconds);
    memory.Add(v.PeakBytes, g.PeakBytes);
  }
  ReportFigure(PairedFigure(
      "Start-up to the first presented frame", times, FormatSeconds, "same GL work",
      "from starting the program until its display area shows the frame that stays, seen in screenshots every "
      "0.5 ms, " +
          std::to_string(kStartUps) +
          " pairs; relief-bench-glx takes the viewer's kind of context, sets InitGL's state, issues LoadScene's "
          "calls (the display lists and the hidden first frame) from arrays written at build time and mapped from a "
          "file, maps a 392 × 373 window and presents one frame where the viewer draws"));
  ReportFigure(PairedFigure("Peak resident memory", memory, FormatBytes, "same GL work",
                            "VmHWM once the first frame has settled, against relief-bench-glx's (its arrays, mapped, "
                            "stand for the viewer's blob)"));
}

// Waits until the window's client has the given size.
void WaitForSize(harness::Session& program, int width, int height) {
  if (!x11test::WaitUntil([&] { return program.ClientSize() == tk::TSize{width, height}; }, 10s)) {
    throw std::runtime_error("the viewer did not take the size " + std::to_string(width) + " × " +
                             std::to_string(height));
  }
}

// Frames per second while the map is dragged through the real pointer without a pause: a move
// about every millisecond, back and forth across `middle` (client coordinates).
double DragRate(x11test::TestDisplay& display, harness::Session& viewer, tk::TPoint middle,
                x11test::DamageCounter& frames) {
  viewer.MovePointer({middle.X - 150, middle.Y});
  std::this_thread::sleep_for(100ms);
  x11test::PressButton(display);
  int before = 0;
  std::chrono::steady_clock::time_point t0;
  const auto start = std::chrono::steady_clock::now();
  for (int step = 0;; ++step) {
    const int offset = step % 600 < 300 ? step % 300 : 300 - step % 300;
    viewer.MovePointer({middle.X - 150 + offset, middle.Y + offset / 10});
    std::this_thread::sleep_for(1ms);
    if (step == 300) {  // the drag under way
      before = frames.Count();
      t0 = std::chrono::steady_clock::now();
    }
    if (step > 300 && std::chrono::steady_clock::now() - t0 >= kHold) break;
    if (std::chrono::steady_clock::now() - start > 30s) throw std::runtime_error("the drag did not end");
  }
  const double rate = (frames.Count() - before) / SecondsSince(t0);
  x11test::ReleaseButton(display);
  harness::WaitForQuiet(frames, 200ms, 10s);
  return rate;
}

void MeasureRepeat(x11test::TestDisplay& display) {
  const int width = kLargeClient[0], height = kLargeClient[1];
  harness::Session viewer(display, RELIEF_VIEWER);
  viewer.WaitForFirstFrame(ViewerSample(kSmallClient[0], kSmallClient[1]), 500ms, 30s);
  XResizeWindow(display, viewer.MainWindow(), width, height);
  XSync(display, False);
  WaitForSize(viewer, width, height);
  x11test::DamageCounter frames(display, viewer.DrawingWindow());
  harness::WaitForQuiet(frames, 300ms, 10s);

  const tk::TPoint button = harness::ViewerDesign().Centre(kRepeatButton, width);
  std::vector<double> rates;
  for (int i = 0; i < kHolds; ++i) {
    viewer.MovePointer(button);
    std::this_thread::sleep_for(100ms);
    x11test::PressButton(display);
    std::this_thread::sleep_for(300ms);  // the repeat under way
    const int before = frames.Count();
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kHold);
    const int after = frames.Count();
    rates.push_back((after - before) / SecondsSince(t0));
    x11test::ReleaseButton(display);
    viewer.MovePointer({width / 2, height - 10});  // off the toolbar
    harness::WaitForQuiet(frames, 200ms, 10s);
  }
  const tk::TPoint middle = harness::CentreOf(harness::ViewerDesign().Drawing({width, height}));
  std::vector<double> drags;
  for (int i = 0; i < kHolds; ++i) drags.push_back(DragRate(display, viewer, middle, frames));
  if (const int code = viewer.Close(20s); code != 0) {
    throw std::runtime_error("the viewer ended with exit code " + std::to_string(code));
  }
  const double rate = Median(rates);
  char measured[32];
  std::snprintf(measured, sizeof measured, "%.1f /s", rate);
  char target[32];
  std::snprintf(target, sizeof target, "%.1f /s target", 1 / kTickSeconds);
  ReportFigure({"Actions while a repeat button is held, 792 × 573 window", measured, target, rate * kTickSeconds,
                "frames reaching the display area while the pointer holds the button (XTest), median of " +
                    std::to_string(kHolds) + " holds of " + std::to_string(kHold.count()) +
                    " s, the range of the holds in brackets; the target is one action per 30 ms tick",
                *std::min_element(rates.begin(), rates.end()) * kTickSeconds,
                *std::max_element(rates.begin(), rates.end()) * kTickSeconds});
  const double drag = Median(drags);
  char dragged[32];
  std::snprintf(dragged, sizeof dragged, "%.1f /s", drag);
  ReportFigure({"Frames while the map is dragged, 792 × 573 window", dragged, std::string(measured) + " held button",
                drag / rate,
                "frames reaching the display area while the pointer drags the map with the left button, a move "
                "about every millisecond (XTest), median of " +
                    std::to_string(kHolds) + " drags of " + std::to_string(kHold.count()) +
                    " s, the range of the drags in brackets; the floor is the held button's rate above",
                *std::min_element(drags.begin(), drags.end()) / rate,
                *std::max_element(drags.begin(), drags.end()) / rate});
}

}  // namespace

int main() {
  try {
    x11test::TestDisplay display;
    MeasureStartUp(display);
    MeasureRepeat(display);
  } catch (const std::exception& e) {
    std::cerr << "bench-viewer: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
