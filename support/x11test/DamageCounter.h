// SPDX-License-Identifier: MIT
// Counts what is drawn into one window, through the server's DAMAGE extension: every picture
// put there (a GL buffer swap, a paint of the toolkit) is reported. Tests count frames with it,
// even frames that look exactly like the one before.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "support/x11test/TestDisplay.h"

namespace x11test {

class DamageCounter {
 public:
  // Throws std::runtime_error when the server has no DAMAGE extension or the window is gone.
  DamageCounter(TestDisplay& display, Window window);
  ~DamageCounter();
  DamageCounter(const DamageCounter&) = delete;
  DamageCounter& operator=(const DamageCounter&) = delete;

  // Reports received since construction or the last Reset, after a round trip to the server,
  // so everything the server drew before the call is counted.
  int Count();
  void Reset();

 private:
  void Drain();

  TestDisplay& FDisplay;
  Damage FDamage = 0;
  int FEventBase = 0;
  int FCount = 0;
};

}  // namespace x11test
