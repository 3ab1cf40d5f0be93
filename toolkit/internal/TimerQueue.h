// SPDX-License-Identifier: MIT
// The due times of an application's timers, and their ticks (the rules are in toolkit/Timer.h):
// each tick is due a whole number of intervals after the timer was enabled, ticks missed while
// the loop was busy make one tick, and a tick's handler may stop, restart or destroy any timer,
// or make new ones. Toolkit internal; timers register themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tk {

class TApplication;
class TTimer;

class TTimerQueue {
 public:
  explicit TTimerQueue(TApplication& application) : FApplication(application) {}
  TTimerQueue(const TTimerQueue&) = delete;
  TTimerQueue& operator=(const TTimerQueue&) = delete;

  void Add(TTimer& timer);  // its first tick one interval from now
  void Remove(TTimer& timer);
  void Restart(TTimer& timer);  // the next tick one interval from now

  // How long the loop may sleep before the nearest tick (0 when one is due); nothing when no
  // timer runs. Needs the backend's clock.
  std::optional<std::int64_t> NextTimeout();
  // One tick for every running timer that is due now.
  void FireDue();

 private:
  struct TEntry {
    TTimer* Timer;
    std::uint64_t Id;  // tells a timer made in a handler from one destroyed there at the same address
    std::int64_t DueMs = 0;
    bool DueKnown = false;     // false until a clock could be read (no backend yet)
    std::uint64_t Starts = 0;  // counts restarts: a handler that restarted its timer set the next tick
  };
  TEntry* Find(const TTimer& timer);
  TEntry* Find(std::uint64_t id);
  void Restart(TEntry& entry);
  // After the tick that was due at `dueAt` and fired at `firedAt`: the next one is due at the
  // first multiple of the interval past `firedAt`, counted from `dueAt`.
  static void ScheduleAfterTick(TEntry& entry, std::int64_t dueAt, std::int64_t firedAt);

  TApplication& FApplication;  // whose backend's clock the due times are on
  std::vector<TEntry> FEntries;
  std::uint64_t FLastId = 0;
};

}  // namespace tk
