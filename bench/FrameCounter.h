// Counts the frames a program presents in one window, from outside: every swap puts the new
// picture on the window in one request, which the X server reports as damage.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>

#include "tests/support/x11/TestDisplay.h"

class FrameCounter {
 public:
  // Watches `window` on the display's connection; throws std::runtime_error without DAMAGE.
  FrameCounter(x11test::TestDisplay& display, Window window);
  ~FrameCounter();
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;

  int Frames();  // counted so far, after taking in what the server has reported
  // Waits until `count` frames are counted or `timeout` passes; returns the count.
  int WaitForFrames(int count, std::chrono::milliseconds timeout);
  // Waits until no frame has come for `quiet`; returns the count.
  int WaitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

 private:
  x11test::TestDisplay& FDisplay;
  Damage FDamage = 0;
  int FEventBase = 0;
  int FFrames = 0;
};

// The innermost window that shows the root's point (x, y): where a program draws it.
Window InnermostWindowAt(x11test::TestDisplay& display, int x, int y);
