// SPDX-License-Identifier: MIT
#include "toolkit/internal/TimerQueue.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Timer.h"

namespace tk {

namespace {

// The interval test also protects the division in ScheduleAfterTick from zero.
bool Runs(const TTimer& timer) { return timer.Enabled() && timer.Interval() > 0; }

}  // namespace

void TTimerQueue::Add(TTimer& timer) {
  FEntries.push_back({&timer, ++FLastId});
  Restart(FEntries.back());
}

void TTimerQueue::Remove(TTimer& timer) {
  std::erase_if(FEntries, [&timer](const TEntry& e) { return e.Timer == &timer; });
}

TTimerQueue::TEntry* TTimerQueue::Find(const TTimer& timer) {
  const auto it =
      std::find_if(FEntries.begin(), FEntries.end(), [&timer](const TEntry& e) { return e.Timer == &timer; });
  return it == FEntries.end() ? nullptr : &*it;
}

TTimerQueue::TEntry* TTimerQueue::Find(std::uint64_t id) {
  const auto it = std::find_if(FEntries.begin(), FEntries.end(), [id](const TEntry& e) { return e.Id == id; });
  return it == FEntries.end() ? nullptr : &*it;
}

void TTimerQueue::Restart(TTimer& timer) {
  if (TEntry* e = Find(timer)) Restart(*e);
}

// Without a backend there is no clock, so the due time stays unknown. NextTimeout or FireDue then
// starts the interval when it first meets the timer running.
void TTimerQueue::Restart(TEntry& entry) {
  ++entry.Starts;
  entry.DueKnown = FApplication.Initialized();
  if (entry.DueKnown) entry.DueMs = FApplication.Backend().NowMs() + entry.Timer->Interval();
}

void TTimerQueue::ScheduleAfterTick(TEntry& entry, std::int64_t dueAt, std::int64_t firedAt) {
  const std::int64_t interval = entry.Timer->Interval();
  const std::int64_t late = firedAt > dueAt ? firedAt - dueAt : 0;
  // With an interval of 100, a tick due at 1000 and fired at 1250 is 250 late, so the next is due
  // at 1000 + (2 + 1) * 100 = 1300. Fired on time, it gives 1100.
  entry.DueMs = dueAt + (late / interval + 1) * interval;
}

std::optional<std::int64_t> TTimerQueue::NextTimeout() {
  std::optional<std::int64_t> nearest;
  const std::int64_t now = FApplication.Backend().NowMs();
  for (TEntry& e : FEntries) {
    if (!Runs(*e.Timer)) continue;
    if (!e.DueKnown) Restart(e);
    // An overdue timer counts as a wait of 0, never a negative one.
    const std::int64_t wait = std::max<std::int64_t>(e.DueMs - now, 0);
    if (!nearest || wait < *nearest) nearest = wait;
  }
  return nearest;
}

void TTimerQueue::FireDue() {
  const std::int64_t now = FApplication.Backend().NowMs();
  // Ids are kept, not entry pointers, because a handler that adds or removes timers can move the
  // entries.
  std::vector<std::uint64_t> due;
  for (TEntry& e : FEntries) {
    if (!Runs(*e.Timer)) continue;
    if (!e.DueKnown) {
      Restart(e);
    } else if (e.DueMs <= now) {
      due.push_back(e.Id);
    }
  }
  // One tick per timer and round. Entries are looked up again after every handler, which may
  // have added or removed timers.
  for (std::uint64_t id : due) {
    const TEntry* e = Find(id);
    // An earlier handler in this round may have removed, stopped or restarted this timer.
    if (!e || !Runs(*e->Timer) || e->DueMs > now) continue;
    TTimer* timer = e->Timer;
    // Copied out because `e` may dangle once the handler has run.
    const std::int64_t dueAt = e->DueMs;
    const std::uint64_t starts = e->Starts;
    const std::int64_t firedAt = FApplication.Backend().NowMs();
    timer->OnTimer(timer);
    TEntry* after = Find(id);
    // A changed count means the timer was restarted during its handler, and the due time set then
    // must stand.
    if (after && Runs(*after->Timer) && after->Starts == starts) ScheduleAfterTick(*after, dueAt, firedAt);
  }
}

}  // namespace tk
