// SPDX-License-Identifier: MIT
// The window-manager properties of top-level windows, for the backend's windows and the
// message box alike.
#pragma once

#include <X11/Xlib.h>

#include <string_view>
#include <vector>

#include "toolkit/Types.h"
#include "toolkit/x11/X11Atoms.h"

namespace tk {

// _NET_WM_NAME in UTF-8, and WM_NAME for window managers that read only that one.
void SetWindowName(Display* display, const TXAtoms& atoms, Window window, std::string_view utf8);
// WM_CLASS with `name` as both the instance and the class.
void SetWindowClass(Display* display, Window window, std::string_view name);
// WM_PROTOCOLS: the window manager asks before closing the window.
void SetDeleteProtocol(Display* display, const TXAtoms& atoms, Window window);
// WM_NORMAL_HINTS: the position and size we chose and the client-size limits (0: none), with
// static gravity: a window manager keeps the client where it is put and frames it around that.
void SetNormalHints(Display* display, Window window, const TRect& bounds, TSize minimum, TSize maximum);
// _NET_WM_ICON from packed cardinals; an empty list removes the property.
void SetWindowIcon(Display* display, const TXAtoms& atoms, Window window, const std::vector<unsigned long>& icon);
// WM_HINTS with the input hint alone: whether the window wants the keyboard focus.
void SetInputHint(Display* display, Window window, bool wantsFocus);
// A modal dialog that belongs to `owner` (None: to no window).
void SetModalDialog(Display* display, const TXAtoms& atoms, Window window, Window owner);

}  // namespace tk
