// SPDX-License-Identifier: MIT
// Finding top-level windows by title and reading what the server knows of them.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/x11test/TestDisplay.h"

namespace x11test {

using namespace std::chrono_literals;

// Polls `condition` every few milliseconds until it holds or `timeout` has passed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// The first window anywhere in the tree whose _NET_WM_NAME is `utf8Name`, waiting for it to
// appear; None when none does in time.
Window FindWindowByName(TestDisplay& display, std::string_view utf8Name, std::chrono::milliseconds timeout = 5s);

std::string WindowName(TestDisplay& display, Window window);        // _NET_WM_NAME, "" when unset
std::string WindowLegacyName(TestDisplay& display, Window window);  // WM_NAME as UTF-8
struct WindowClassHint {
  std::string Instance, Class;
};
WindowClassHint WindowClass(TestDisplay& display, Window window);
std::optional<XSizeHints> NormalHints(TestDisplay& display, Window window);
// A format-32 property as its cardinals (_NET_WM_ICON, _NET_WM_STATE, ...).
std::vector<unsigned long> ReadCardinals(TestDisplay& display, Window window, const char* property);
std::vector<Window> ChildWindows(TestDisplay& display, Window window);  // bottom to top

struct WindowGeometry {
  int X = 0, Y = 0;  // of the client area, in root coordinates
  int Width = 0, Height = 0;
  bool Viewable = false;  // mapped, with every ancestor mapped
};
std::optional<WindowGeometry> QueryGeometry(TestDisplay& display, Window window);
bool WaitForViewable(TestDisplay& display, Window window, std::chrono::milliseconds timeout = 5s);

}  // namespace x11test
