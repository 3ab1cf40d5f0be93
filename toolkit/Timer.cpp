// SPDX-License-Identifier: MIT
#include "toolkit/Timer.h"

#include "toolkit/Application.h"
#include "toolkit/internal/ApplicationCore.h"

namespace tk {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  // A timer made without an application joins no queue; its later calls then change only its own
  // fields.
  if (!Application) return;
  FQueue = Application->Core().Timers;
  Application->Core().Timers->Add(*this);
}

TTimer::~TTimer() {
  // The queue is held weakly, so a timer may outlive it and then has nothing to leave.
  if (const auto queue = FQueue.lock()) queue->Remove(*this);
}

void TTimer::Restart() {
  if (const auto queue = FQueue.lock()) queue->Restart(*this);
}

void TTimer::SetEnabled(bool on) {
  if (on == FEnabled) return;
  FEnabled = on;
  // Switching off only clears the flag and leaves the timer in the queue.
  if (on) Restart();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == FInterval) return;
  FInterval = ms;
  Restart();
}

}  // namespace tk
