// SPDX-License-Identifier: MIT
// A repeating timer. Its ticks run on the event loop between other events, one interval apart
// from when it was enabled, so a quick handler keeps the full rate. Ticks that fall due while
// the loop is busy (a slow handler included) are not queued: they make one tick, as soon as the
// loop is free, and the rate drops instead of building a backlog.
#pragma once

#include <memory>

#include "toolkit/Component.h"
#include "toolkit/Events.h"

namespace tk {

class TTimerQueue;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);  // enabled, 1000 ms; its ticks run on the current application's loop
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool on);  // enabling a disabled timer makes its first tick due one interval from now
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned ms);  // 0 stops the ticks; a change restarts the interval

  TNotifyEvent OnTimer;

 private:
  void Restart();  // the next tick one interval from now
  // The queue that holds the due time: the application's that was current when the timer was
  // made; expired once that application is gone.
  std::weak_ptr<TTimerQueue> FQueue;
  bool FEnabled = true;
  unsigned FInterval = 1000;
};

}  // namespace tk
