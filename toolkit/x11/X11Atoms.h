// SPDX-License-Identifier: MIT
// The atoms the backend uses, interned once in one round trip.
#pragma once

#include <X11/Xlib.h>

namespace tk {

struct TXAtoms {
  Atom WmProtocols = None;
  Atom WmDeleteWindow = None;
  Atom NetWmName = None;
  Atom Utf8String = None;
  Atom NetWmIcon = None;
  Atom NetWmWindowType = None;
  Atom NetWmWindowTypeDialog = None;
  Atom NetWmState = None;
  Atom NetWmStateModal = None;
  Atom NetFrameExtents = None;
  Atom NetRequestFrameExtents = None;
  Atom NetSupported = None;
  Atom NetSupportingWmCheck = None;

  static TXAtoms Intern(Display* display);
};

}  // namespace tk
