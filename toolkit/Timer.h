// SPDX-License-Identifier: MIT
// A repeating timer. Its ticks run on the event loop between other events, one interval apart
// from when it was enabled, so a quick handler keeps the full rate. Ticks that fall due while
// the loop is busy (a slow handler included) are not queued: they make one tick, as soon as the
// loop is free, and the rate drops instead of building a backlog.
#pragma once

#include "toolkit/Component.h"
#include "toolkit/Events.h"

namespace tk {

class TApplication;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);  // enabled, 1000 ms, as a new timer is
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool on);  // enabling a disabled timer makes its first tick due one interval from now
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned ms);  // 0 stops the ticks; a change restarts the interval

  TNotifyEvent OnTimer;

 private:
  friend class TApplication;
  void Restart();  // the next tick one interval from now
  // After the tick that was due at FDueMs and fired at `firedAt`: the next one is due at the
  // first multiple of the interval past `firedAt`, counted from the tick's due time.
  void ScheduleAfterTick(long long firedAt);
  TApplication* FApplication;  // whose loop runs the ticks; null once it is gone
  bool FEnabled = true;
  unsigned FInterval = 1000;
  long long FDueMs = 0;
  bool FDueKnown = false;  // false until a clock could be read (no backend yet)
};

}  // namespace tk
