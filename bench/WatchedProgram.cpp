// SPDX-License-Identifier: MIT
#include "bench/WatchedProgram.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/x11test/Screenshot.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"

using namespace std::chrono_literals;

namespace {

// A frame of either program has colour; what shows before it (the server's background weave,
// an unpainted window, a grey face) has none.
bool Coloured(const x11test::RgbImage& image) {
  for (std::uint32_t p : image.Pixels) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // One pixel with unequal channels is enough: 0x808080 is grey, 0x808180 counts as colour.
    if (r != g || g != b) return true;
  }
  return false;
}

// The top-level window titled `title`, or None. Top-level windows are the root's children.
Window FindTopLevel(x11test::TestDisplay& display, const std::string& title) {
  for (Window child : x11test::ChildWindows(display, display.Root())) {
    if (x11test::WindowName(display, child) == title) return child;
  }
  return None;
}

}  // namespace

// FStart is declared before FProcess and so is set first: the measured time includes starting the
// process.
WatchedProgram::WatchedProgram(x11test::TestDisplay& display, const std::string& path, std::string title,
                               tk::TRect sample)
    : FDisplay(display),
      FTitle(std::move(title)),
      FSample(sample),
      FStart(std::chrono::steady_clock::now()),
      FProcess(path) {}

double WatchedProgram::WaitForFirstFrame(std::chrono::milliseconds settle, std::chrono::milliseconds timeout) {
  // Counted from the program's start, not from this call, so the timeout has to cover start-up and
  // the settle time together.
  const auto deadline = FStart + timeout;
  x11test::RgbImage last;
  auto lastChange = std::chrono::steady_clock::now();
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    if (now > deadline) {
      throw std::runtime_error(FTitle + (FWindow ? ": no frame settled in its window" : ": no window appeared"));
    }
    if (FProcess.WaitForExit(0ms)) throw std::runtime_error(FTitle + ": ended before showing a frame");
    if (!FWindow) FWindow = FindTopLevel(FDisplay, FTitle);
    // Asked anew in each round, so that the sample follows the window if it moves.
    const auto geometry = FWindow ? x11test::QueryGeometry(FDisplay, FWindow) : std::nullopt;
    if (geometry && geometry->Viewable) {
      x11test::RgbImage shot = x11test::CaptureRoot(FDisplay, FSample.Offset(geometry->X, geometry->Y));
      // The first shot differs from the empty `last`, and any later change restarts the settle
      // time.
      if (shot.Pixels != last.Pixels) {
        last = std::move(shot);
        lastChange = now;
      } else if (Coloured(last) && now - lastChange >= settle) {
        // The settle time is left out: a picture first seen at 0.8 s and kept for 1 s gives 0.8,
        // not 1.8.
        return std::chrono::duration<double>(lastChange - FStart).count();
      }
    }
    std::this_thread::sleep_for(500us);
  }
}

double WatchedProgram::ProcBytes(const char* key) const {
  std::ifstream status("/proc/" + std::to_string(FProcess.Pid()) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The key must open the line and include its colon, as the number is read right after it:
    // "VmHWM: 2048 kB" gives 2048 * 1024 = 2097152.
    if (line.rfind(key, 0) != 0) continue;
    std::istringstream fields(line.substr(std::char_traits<char>::length(key)));
    double kB = 0;
    fields >> kB;
    return kB * 1024;
  }
  throw std::runtime_error(FTitle + ": no " + key + " in its /proc status");
}

int WatchedProgram::Close(std::chrono::milliseconds timeout) {
  // WaitForFirstFrame is what finds the window; before that no request is sent, and the program
  // has to end by itself within the timeout or be killed.
  if (FWindow) x11test::SendCloseRequest(FDisplay, FWindow);
  if (const auto code = FProcess.WaitForExit(timeout)) return *code;
  FProcess.Kill();
  throw std::runtime_error(FTitle + ": did not end when asked to close");
}
