// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <climits>
#include <string>

namespace tk {

namespace {

// The largest width or height X can express.
constexpr int kMaxWindowSide = 32767;

}  // namespace

// Works on a copy because the text-list call reads a null-terminated string, which a string_view
// does not promise. The first property is written by length, so a zero byte inside the text would
// cut short WM_NAME alone.
void SetWindowName(Display* display, const TXAtoms& atoms, Window window, std::string_view utf8) {
  std::string text(utf8);
  XChangeProperty(display, window, atoms.NetWmName, atoms.Utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // WM_NAME as STRING or COMPOUND_TEXT where the locale can convert it, else as UTF8_STRING.
  char* list[] = {text.data()};
  XTextProperty property{};
  int status = Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property);
  // A positive status counts characters that could not be converted and a negative one is an
  // error; both lead to the second attempt. Resetting the property after freeing it keeps the last
  // XFree from releasing the same memory again if that attempt fails without filling it.
  if (status != Success) {
    if (property.value) XFree(property.value);
    property = {};
    status = Xutf8TextListToTextProperty(display, list, 1, XUTF8StringStyle, &property);
  }
  if (status == Success) XSetWMName(display, window, &property);
  if (property.value) XFree(property.value);
}

void SetWindowClass(Display* display, Window window, std::string_view name) {
  std::string text(name);
  XClassHint hint{text.data(), text.data()};
  XSetClassHint(display, window, &hint);
}

void SetDeleteProtocol(Display* display, const TXAtoms& atoms, Window window) {
  Atom protocols[] = {atoms.WmDeleteWindow};
  // This replaces the whole protocol list, so a further protocol has to join the array rather than
  // be set by a second call.
  XSetWMProtocols(display, window, protocols, 1);
}

void SetNormalHints(Display* display, Window window, const TRect& bounds, TSize minimum, TSize maximum) {
  XSizeHints hints{};
  hints.flags = USPosition | USSize | PMinSize | PWinGravity;
  hints.win_gravity = StaticGravity;
  hints.x = bounds.Left;
  hints.y = bounds.Top;
  hints.width = bounds.Width();
  hints.height = bounds.Height();
  // An X window cannot have a side of 0, so no minimum becomes 1 and PMinSize can be set in every
  // case.
  hints.min_width = std::max(1, minimum.Width);
  hints.min_height = std::max(1, minimum.Height);
  // PMaxSize covers both sides at once, so a limit on one needs a value for the other: a maximum
  // of 400 x 0 becomes 400 x 32767. With no limit on either side the flag stays off.
  if (maximum.Width > 0 || maximum.Height > 0) {
    hints.flags |= PMaxSize;
    hints.max_width = maximum.Width > 0 ? maximum.Width : kMaxWindowSide;
    hints.max_height = maximum.Height > 0 ? maximum.Height : kMaxWindowSide;
  }
  XSetWMNormalHints(display, window, &hints);
}

void SetWindowIcon(Display* display, const TXAtoms& atoms, Window window, const std::vector<unsigned long>& icon) {
  // The element count is passed as an int below; a list too long for that removes the icon, as an
  // empty one does.
  if (icon.empty() || icon.size() > static_cast<std::size_t>(INT_MAX)) {
    XDeleteProperty(display, window, atoms.NetWmIcon);
    return;
  }
  // For format 32 Xlib reads an array of C longs, even where a long has 64 bits, which is why the
  // elements are unsigned long.
  XChangeProperty(display, window, atoms.NetWmIcon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}

void SetModalDialog(Display* display, const TXAtoms& atoms, Window window, Window owner) {
  // With no owner the hint is left untouched, not removed.
  if (owner != None) XSetTransientForHint(display, window, owner);
  Atom type = atoms.NetWmWindowTypeDialog;
  XChangeProperty(display, window, atoms.NetWmWindowType, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&type), 1);
  Atom state = atoms.NetWmStateModal;
  // Replaces the whole state list, so this belongs before the window is mapped; afterwards the
  // window manager maintains the property.
  XChangeProperty(display, window, atoms.NetWmState, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&state), 1);
}

void SetInputHint(Display* display, Window window, bool wantsFocus) {
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = wantsFocus ? True : False;
  XSetWMHints(display, window, &hints);
}

}  // namespace tk
