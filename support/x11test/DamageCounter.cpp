// SPDX-License-Identifier: MIT
#include "support/x11test/DamageCounter.h"

#include <stdexcept>

#include "toolkit/x11/X11Errors.h"

namespace x11test {

namespace {

struct TDamageMatch {
  Damage Object;
  int Type;
};

Bool IsOurDamage(Display*, XEvent* event, XPointer arg) {
  const auto* match = reinterpret_cast<const TDamageMatch*>(arg);
  return event->type == match->Type && reinterpret_cast<const XDamageNotifyEvent*>(event)->damage == match->Object;
}

}  // namespace

DamageCounter::DamageCounter(TestDisplay& display, Window window) : FDisplay(display) {
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &FEventBase, &errorBase)) {
    throw std::runtime_error("the X server has no DAMAGE extension");
  }
  tk::TXErrorTrap trap(display);
  // Raw rectangles: one report per drawing request, none merged away while we are not looking.
  FDamage = XDamageCreate(display, window, XDamageReportRawRectangles);
  if (const auto& error = trap.Check()) {
    FDamage = 0;
    throw std::runtime_error("cannot watch window damage: " + error->Text);
  }
  // The server reports the window's current contents once on creation; that is no drawing.
  Reset();
}

DamageCounter::~DamageCounter() {
  if (!FDamage) return;
  tk::TXErrorTrap trap(FDisplay);  // the window may be gone, and the damage object with it
  XDamageDestroy(FDisplay, FDamage);
}

void DamageCounter::Drain() {
  XSync(FDisplay, False);
  TDamageMatch match{FDamage, FEventBase + XDamageNotify};
  XEvent event;
  while (XCheckIfEvent(FDisplay, &event, &IsOurDamage, reinterpret_cast<XPointer>(&match))) ++FCount;
}

int DamageCounter::Count() {
  Drain();
  return FCount;
}

void DamageCounter::Reset() {
  Drain();
  FCount = 0;
}

}  // namespace x11test
