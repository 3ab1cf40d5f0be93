// SPDX-License-Identifier: MIT
#include "toolkit/Timer.h"

#include <algorithm>

#include "toolkit/Application.h"

namespace tk {

TTimer::TTimer(TComponent* owner) : TComponent(owner), FApplication(Application) {
  if (FApplication) FApplication->FTimers.push_back(this);
  Restart();
}

TTimer::~TTimer() {
  if (FApplication) {
    auto& timers = FApplication->FTimers;
    timers.erase(std::find(timers.begin(), timers.end(), this));
  }
}

void TTimer::Restart() {
  FDueKnown = FApplication && FApplication->Initialized();
  if (FDueKnown) FDueMs = FApplication->Backend().NowMs() + FInterval;
}

void TTimer::ScheduleAfterTick(long long firedAt) {
  const long long late = firedAt > FDueMs ? firedAt - FDueMs : 0;
  FDueMs += (late / FInterval + 1) * FInterval;
}

void TTimer::SetEnabled(bool on) {
  if (on == FEnabled) return;
  FEnabled = on;
  if (on) Restart();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == FInterval) return;
  FInterval = ms;
  Restart();
}

}  // namespace tk
