// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11Atoms.h"

namespace tk {

// Asks the server for all names in a single XInternAtoms call and copies the answers into fields
// by position. The order of the names and the indexes below must therefore change together.
TXAtoms TXAtoms::Intern(Display* display) {
  char* names[] = {
      const_cast<char*>("WM_PROTOCOLS"),
      const_cast<char*>("WM_DELETE_WINDOW"),
      const_cast<char*>("_NET_WM_NAME"),
      const_cast<char*>("UTF8_STRING"),
      const_cast<char*>("_NET_WM_ICON"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE_DIALOG"),
      const_cast<char*>("_NET_WM_STATE"),
      const_cast<char*>("_NET_WM_STATE_MODAL"),
      const_cast<char*>("_NET_FRAME_EXTENTS"),
      const_cast<char*>("_NET_REQUEST_FRAME_EXTENTS"),
      const_cast<char*>("_NET_SUPPORTED"),
      const_cast<char*>("_NET_SUPPORTING_WM_CHECK"),
  };
  Atom atoms[sizeof names / sizeof names[0]] = {};
  // False makes the server create an atom that does not exist yet, so a name no other client has
  // used still gets a value instead of None.
  XInternAtoms(display, names, static_cast<int>(sizeof names / sizeof names[0]), False, atoms);
  TXAtoms a;
  a.WmProtocols = atoms[0];
  a.WmDeleteWindow = atoms[1];
  a.NetWmName = atoms[2];
  a.Utf8String = atoms[3];
  a.NetWmIcon = atoms[4];
  a.NetWmWindowType = atoms[5];
  a.NetWmWindowTypeDialog = atoms[6];
  a.NetWmState = atoms[7];
  a.NetWmStateModal = atoms[8];
  a.NetFrameExtents = atoms[9];
  a.NetRequestFrameExtents = atoms[10];
  a.NetSupported = atoms[11];
  a.NetSupportingWmCheck = atoms[12];
  return a;
}

}  // namespace tk
