// SPDX-License-Identifier: MIT
// One run of a viewer executable under the test server: its main window found by its title,
// its client area captured once the picture has settled, the pointer moved in the window's
// coordinates, and the window closed as a window manager would close it.
#pragma once

// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "support/x11test/ChildProcess.h"
#include "support/x11test/Screenshot.h"
#include "support/x11test/TestDisplay.h"
#include "toolkit/Types.h"

namespace e2e {

using namespace std::chrono_literals;

// "Релефна карта на България", as the window carries it in _NET_WM_NAME.
inline constexpr const char* kViewerTitle =
    "\xD0\xA0\xD0\xB5\xD0\xBB\xD0\xB5\xD1\x84\xD0\xBD\xD0\xB0 \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0 "
    "\xD0\xBD\xD0\xB0 \xD0\x91\xD1\x8A\xD0\xBB\xD0\xB3\xD0\xB0\xD1\x80\xD0\xB8\xD1\x8F";

inline constexpr int kToolbarHeight = 89;

// Where the display panel and the drawing inside its one-pixel frame lie in a client area.
tk::TRect DisplayPanelRect(tk::TSize client);
tk::TRect DrawingRect(tk::TSize client);
// Whether the display panel's frame shows in a capture of the client area.
bool FramePainted(const tk::TBitmap& shot);
// The bounding box of the pixels in `area` that are not black: where the map is drawn.
tk::TRect MapBounds(const tk::TBitmap& shot, const tk::TRect& area);

class ToolbarPictures;

class ViewerSession {
 public:
  // Parks the pointer in the screen's corner, away from where the window will be, and starts
  // `executable`; with `collectErrors` its standard error is kept for Process().Errors().
  ViewerSession(x11test::TestDisplay& display, const std::string& executable, bool collectErrors = false);

  // Finds the main window by its title and waits until it is mapped; false when it is not in time.
  bool WaitForMainWindow(std::chrono::milliseconds timeout = 20s);
  Window MainWindow() const { return FWindow; }
  tk::TSize ClientSize();
  // The window that shows the drawing: the one lying exactly inside the display panel's frame;
  // None when there is none.
  Window DrawingWindow();

  tk::TBitmap Capture();  // the client area as the screen shows it now
  // Captures until two captures in a row agree and show the whole window: the toolbar as
  // `pictures` make it with no button lit, the display's frame and, when `withMap`, the map.
  // The windows of the toolbar, the panel and the drawing are painted one after the other, so
  // two equal captures alone do not tell. Returns the last capture; `settled` tells whether it came.
  tk::TBitmap CaptureComplete(const ToolbarPictures& pictures, bool withMap, bool& settled,
                              std::chrono::milliseconds timeout = 10s);

  void MovePointer(tk::TPoint client);
  void MovePointerOff();  // to the screen's corner, outside the window

  // Asks the window to close (WM_DELETE_WINDOW) and waits for the exit code.
  std::optional<int> Close(std::chrono::milliseconds timeout = 10s);
  x11test::ChildProcess& Process() { return *FProcess; }

 private:
  x11test::TestDisplay& FDisplay;
  std::unique_ptr<x11test::ChildProcess> FProcess;
  Window FWindow = None;
};

}  // namespace e2e
