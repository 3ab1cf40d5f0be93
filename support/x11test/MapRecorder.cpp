// SPDX-License-Identifier: MIT
#include "support/x11test/MapRecorder.h"

namespace x11test {

namespace {

// The root window's structure events: taken off the queue, so they do not pile up there.
Bool IsRootStructureEvent(Display*, XEvent* event, XPointer root) {
  switch (event->type) {
    case CreateNotify:
    case DestroyNotify:
    case MapNotify:
    case UnmapNotify:
    case ConfigureNotify:
    case ReparentNotify:
    case GravityNotify:
    // With SubstructureNotifyMask this field holds the window the events were selected on, not the
    // child. Structure events selected on other windows therefore stay in the queue.
    case CirculateNotify: return event->xany.window == *reinterpret_cast<Window*>(root);
    default: return False;
  }
}

}  // namespace

MapRecorder::MapRecorder(TestDisplay& display) : FDisplay(display) {
  // This mask reports what happens to the root's children, not to the root itself.
  XSelectInput(display, display.Root(), SubstructureNotifyMask);
  XSync(display, False);
}

MapRecorder::~MapRecorder() {
  XSelectInput(FDisplay, FDisplay.Root(), NoEventMask);
  XSync(FDisplay, False);
}

const std::vector<Window>& MapRecorder::Mapped() {
  XSync(FDisplay, False);
  Window root = FDisplay.Root();
  XEvent event;
  while (XCheckIfEvent(FDisplay, &event, &IsRootStructureEvent, reinterpret_cast<XPointer>(&root))) {
    // The other matching events are taken off and dropped. A window mapped twice is listed twice.
    if (event.type == MapNotify) FMapped.push_back(event.xmap.window);
  }
  return FMapped;
}

}  // namespace x11test
