// SPDX-License-Identifier: MIT
#include "support/viewer/Session.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/x11test/PointerInput.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"

namespace harness {

namespace {

// Parks the pointer; the moment after it is the run's start.
std::chrono::steady_clock::time_point ParkPointer(x11test::TestDisplay& display) {
  x11test::MovePointer(display, 0, 0);
  return std::chrono::steady_clock::now();
}

// A frame of either program has colour; what shows before it (the server's background weave,
// an unpainted window, a grey face) has none.
bool Coloured(const tk::TBitmap& image) {
  for (const std::uint32_t p : image.Pixels()) {
    // Equal channels make a grey: 0x808080 does not count as colour, 0x808081 does.
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (r != g || g != b) return true;
  }
  return false;
}

}  // namespace

// Members are initialised in the order the class declares them, so the pointer is parked and the
// clock read before the process starts. Moving FStart behind FProcess in the class would leave the
// launch out of the measured time.
Session::Session(x11test::TestDisplay& display, const std::string& executable, std::string title, bool collectErrors)
    : FDisplay(display),
      FTitle(std::move(title)),
      FStart(ParkPointer(display)),
      FProcess(executable, {}, collectErrors) {}

Window Session::FindMainWindow() {
  // A top-level window, or one a window manager has put into its frame.
  for (Window child : x11test::ChildWindows(FDisplay, FDisplay.Root())) {
    if (x11test::WindowName(FDisplay, child) == FTitle) return child;
  }
  // The zero timeout keeps this to a single look; the callers do the repeating.
  return x11test::FindWindowByName(FDisplay, FTitle, 0ms);
}

bool Session::WaitForMainWindow(std::chrono::milliseconds timeout) {
  // Each look is stored in FWindow, which the capture, pointer and close calls use later.
  x11test::WaitUntil([&] { return (FWindow = FindMainWindow()) != None; }, timeout);
  return FWindow != None && x11test::WaitForViewable(FDisplay, FWindow, timeout);
}

double Session::WaitForFirstFrame(const tk::TRect& sample, std::chrono::milliseconds settle,
                                  std::chrono::milliseconds timeout) {
  // Counted from the start of the run, not from this call, so time spent before calling uses up
  // part of the timeout.
  const auto deadline = FStart + timeout;
  tk::TBitmap last;
  auto lastChange = std::chrono::steady_clock::now();
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    if (now > deadline) {
      throw std::runtime_error(FTitle + (FWindow ? ": no frame settled in its window" : ": no window appeared"));
    }
    if (FProcess.WaitForExit(0ms)) throw std::runtime_error(FTitle + ": ended before showing a frame");
    if (!FWindow) FWindow = FindMainWindow();
    // Asked anew in each round, because the window may still be unmapped or may be moved after it
    // appears.
    const auto geometry = FWindow ? x11test::QueryGeometry(FDisplay, FWindow) : std::nullopt;
    if (geometry && geometry->Viewable) {
      tk::TBitmap shot = x11test::CaptureRoot(FDisplay, sample.Offset(geometry->X, geometry->Y));
      if (shot != last) {
        // A changed sample restarts the settle period. Its time is the one read before the
        // capture, so the cost of capturing is not added to it.
        last = std::move(shot);
        lastChange = now;
      } else if (Coloured(last) && now - lastChange >= settle) {
        // The settle time is not part of the result: a picture first seen 0.8 s after the start
        // and held for a `settle` of 0.5 s gives 0.8.
        return std::chrono::duration<double>(lastChange - FStart).count();
      }
    }
    std::this_thread::sleep_for(500us);
  }
}

double Session::ProcBytes(const char* key) const {
  std::ifstream status("/proc/" + std::to_string(FProcess.Pid()) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The key has to include the colon, as the number is read from directly behind it. /proc
    // states it in kB: 204800 there gives 209715200 bytes.
    if (line.rfind(key, 0) != 0) continue;
    std::istringstream fields(line.substr(std::char_traits<char>::length(key)));
    double kB = 0;
    fields >> kB;
    return kB * 1024;
  }
  throw std::runtime_error(FTitle + ": no " + key + " in its /proc status");
}

tk::TSize Session::ClientSize() {
  const auto g = x11test::QueryGeometry(FDisplay, FWindow);
  return g ? tk::TSize{g->Width, g->Height} : tk::TSize{};
}

Window Session::DrawingWindow() {
  const auto main = x11test::QueryGeometry(FDisplay, FWindow);
  if (!main) return None;
  // Drawing works in client coordinates; adding the main window's position makes the rectangle
  // comparable with the geometry queried for each descendant below.
  const tk::TRect wanted = ViewerDesign().Drawing({main->Width, main->Height}).Offset(main->X, main->Y);
  std::vector<Window> pending = x11test::ChildWindows(FDisplay, FWindow);
  while (!pending.empty()) {
    // Walks the window tree depth first with an explicit stack. A window without geometry, such as
    // one destroyed meanwhile, cannot match.
    const Window w = pending.back();
    pending.pop_back();
    const auto g = x11test::QueryGeometry(FDisplay, w);
    if (g && tk::TRect::FromBounds(g->X, g->Y, g->Width, g->Height) == wanted) return w;
    for (Window child : x11test::ChildWindows(FDisplay, w)) pending.push_back(child);
  }
  return None;
}

tk::TBitmap Session::Capture() { return x11test::CaptureWindow(FDisplay, FWindow); }

void Session::MovePointer(tk::TPoint client) { x11test::MovePointerTo(FDisplay, FWindow, client.X, client.Y); }

int Session::Close(std::chrono::milliseconds timeout) {
  // When no main window was found no request is sent, and the program has until the timeout to end
  // by itself.
  if (FWindow) x11test::SendCloseRequest(FDisplay, FWindow);
  if (const auto code = FProcess.WaitForExit(timeout)) return *code;
  FProcess.Kill();
  throw std::runtime_error(FTitle + ": did not end when asked to close");
}

}  // namespace harness
