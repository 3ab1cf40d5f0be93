#include "bench/FrameCounter.h"

#include <stdexcept>
#include <thread>

#include "toolkit/x11/X11Errors.h"

using namespace std::chrono_literals;

FrameCounter::FrameCounter(x11test::TestDisplay& display, Window window) : FDisplay(display) {
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &FEventBase, &errorBase)) throw std::runtime_error("the server has no DAMAGE");
  // Raw rectangles: one event per drawing request, none merged however slowly they are read.
  FDamage = XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
}

FrameCounter::~FrameCounter() {
  // The damage object went with the window if the program has ended first.
  tk::TXErrorTrap trap(FDisplay);
  XDamageDestroy(FDisplay, FDamage);
}

int FrameCounter::Frames() {
  while (XPending(FDisplay)) {
    XEvent event;
    XNextEvent(FDisplay, &event);
    if (event.type != FEventBase + XDamageNotify) continue;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    // A request that damages several rectangles reports them in a run; the last ends it.
    if (damage.damage == FDamage && !damage.more) ++FFrames;
  }
  return FFrames;
}

int FrameCounter::WaitForFrames(int count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Frames() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return FFrames;
}

int FrameCounter::WaitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int seen = Frames();
  auto since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
    XSync(FDisplay, False);
    if (Frames() != seen) {
      seen = FFrames;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since >= quiet) {
      break;
    }
  }
  return FFrames;
}

Window InnermostWindowAt(x11test::TestDisplay& display, int x, int y) {
  Window window = display.Root();
  for (;;) {
    Window child = None;
    int cx = 0, cy = 0;
    if (!XTranslateCoordinates(display, display.Root(), window, x, y, &cx, &cy, &child) || child == None) {
      return window;
    }
    window = child;
  }
}
