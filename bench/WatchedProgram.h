// SPDX-License-Identifier: MIT
// A program started for measurement and watched from outside through the X server, the way its
// user sees it: when its window first shows a frame, how much memory it has taken, and whether
// it ends cleanly when asked to close.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <string>

#include "support/x11test/ChildProcess.h"
#include "support/x11test/TestDisplay.h"
#include "toolkit/Types.h"

class WatchedProgram {
 public:
  // Starts `path` now. Its top-level window is the one titled `title` (_NET_WM_NAME); its frames
  // show in `sample`, a small area of that window's client.
  WatchedProgram(x11test::TestDisplay& display, const std::string& path, std::string title, tk::TRect sample);

  // Watches the sample area until it has shown one coloured picture (a frame, not a window's
  // grey, black or white background) for `settle`, and returns the seconds from the start to
  // the first sample that showed that picture. Throws std::runtime_error when no window appears
  // or no coloured picture settles in time.
  double WaitForFirstFrame(std::chrono::milliseconds settle, std::chrono::milliseconds timeout);

  Window TopLevel() const { return FWindow; }
  pid_t Pid() const { return FProcess.Pid(); }
  double PeakResidentBytes() const { return ProcBytes("VmHWM:"); }
  double ResidentBytes() const { return ProcBytes("VmRSS:"); }

  // Sends the window a close request and waits for the exit; returns the exit code. Throws when
  // the program does not end within `timeout` (it is killed then).
  int Close(std::chrono::milliseconds timeout);

 private:
  double ProcBytes(const char* key) const;  // a size line of /proc/<pid>/status, in bytes

  x11test::TestDisplay& FDisplay;
  std::string FTitle;
  tk::TRect FSample;
  std::chrono::steady_clock::time_point FStart;
  x11test::ChildProcess FProcess;
  Window FWindow = None;
};
