// SPDX-License-Identifier: MIT
// One run of a program under the test server, watched and driven from outside the way its user
// sees it: its main window found by its title, the time from its start to its first frame, its
// memory, its client area captured, the pointer moved in the window's coordinates, and the
// window closed as a window manager would close it. Made for the viewer; a benchmark runs its
// floor program through it too. CompletePicture.h waits for the viewer's whole picture.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/viewer/MainWindowDesign.h"
#include "support/x11test/ChildProcess.h"
#include "support/x11test/TestDisplay.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace harness {

using namespace std::chrono_literals;

class Session {
 public:
  // Parks the pointer in the screen's corner, away from where the window will be, and starts
  // `executable`. Its main window is the top-level window titled `title` (_NET_WM_NAME), framed
  // by a window manager or not. With `collectErrors` its standard error is kept for Errors().
  Session(x11test::TestDisplay& display, const std::string& executable, std::string title = ViewerDesign().Title(),
          bool collectErrors = false);

  // Finds the main window and waits until it is mapped; false when it is not in time.
  bool WaitForMainWindow(std::chrono::milliseconds timeout = 20s);
  // Watches `sample` (in the client area) until it has shown one coloured picture (a frame, not
  // a window's grey, black or white background) for `settle`, and returns the seconds from the
  // start to the first sample that showed that picture. Throws std::runtime_error when the
  // program ends first, or no window appears or no coloured picture settles within `timeout`
  // of the start.
  double WaitForFirstFrame(const tk::TRect& sample, std::chrono::milliseconds settle,
                           std::chrono::milliseconds timeout);
  Window MainWindow() const { return FWindow; }  // None until found

  double PeakResidentBytes() const { return ProcBytes("VmHWM:"); }
  double ResidentBytes() const { return ProcBytes("VmRSS:"); }

  tk::TSize ClientSize();
  // The window that shows the drawing: the one lying exactly inside the display panel's frame;
  // None when there is none.
  Window DrawingWindow();

  tk::TBitmap Capture();  // the client area as the screen shows it now

  void MovePointer(tk::TPoint client);

  // Waits for the program to end by itself (its window closed from within); the exit code, or
  // nothing when it still runs after `timeout`.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout) { return FProcess.WaitForExit(timeout); }
  // Asks the window to close (WM_DELETE_WINDOW) and waits for the exit; returns the exit code.
  // Throws std::runtime_error when the program does not end within `timeout` (it is killed then).
  int Close(std::chrono::milliseconds timeout = 10s);
  // What it has written to standard error so far, when started to collect it.
  const std::string& Errors() { return FProcess.Errors(); }

 private:
  Window FindMainWindow();                  // one look among the top-level windows; None if absent
  double ProcBytes(const char* key) const;  // a size line of /proc/<pid>/status, in bytes

  x11test::TestDisplay& FDisplay;
  std::string FTitle;
  std::chrono::steady_clock::time_point FStart;
  x11test::ChildProcess FProcess;
  Window FWindow = None;
};

}  // namespace harness
