// A repeating timer. Its ticks run on the event loop between other events; the next tick falls
// due one interval after the current tick's handler has returned, so a slow handler lowers the
// rate and never builds a backlog.
#pragma once

#include "toolkit/Component.h"
#include "toolkit/Events.h"

namespace tk {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);  // enabled, 1000 ms, as a new timer is
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool on);  // enabling (again) makes the first tick due one interval from now
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned ms);

  TNotifyEvent OnTimer;

 private:
  friend class TApplication;
  bool FEnabled = true;
  unsigned FInterval = 1000;
  long long FDueMs = 0;
};

}  // namespace tk
