// SPDX-License-Identifier: MIT
#include "support/x11test/WindowMessages.h"

namespace x11test {

// Hand-built X events go to a window through XSendEvent: a close message, or a key press followed
// by its release. Both paths end in XSync, so the server has processed the events before the
// caller goes on.
void SendCloseRequest(TestDisplay& display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers to the client that created the window, whatever
  // events it selected.
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}

void SendKey(TestDisplay& display, Window window, KeySym key) {
  XEvent event{};
  event.xkey.display = display;
  event.xkey.window = window;
  event.xkey.root = display.Root();
  event.xkey.same_screen = True;
  event.xkey.keycode = XKeysymToKeycode(display, key);
  for (int type : {KeyPress, KeyRelease}) {
    event.xkey.type = type;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XSync(display, False);
}

}  // namespace x11test
