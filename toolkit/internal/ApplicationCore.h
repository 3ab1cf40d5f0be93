// SPDX-License-Identifier: MIT
// The parts of an application that the core's classes work through: the window registry with
// its paint scheduling, the tip window's state, the input router and the timer queue. The application owns one and
// offers it as TApplication::Core(). Toolkit internal.
#pragma once

#include <memory>

#include "toolkit/internal/InputRouter.h"
#include "toolkit/internal/TimerQueue.h"
#include "toolkit/internal/TipTracker.h"
#include "toolkit/internal/WindowRegistry.h"

namespace tk {

class TApplication;

struct TApplicationCore {
  explicit TApplicationCore(TApplication& application)
      : Tips(application), Router(application, Windows, Tips), Timers(std::make_shared<TTimerQueue>(application)) {}

  TWindowRegistry Windows;
  TTipTracker Tips;
  TInputRouter Router;
  // Owned here alone; a timer watches it through a weak_ptr, so one that outlives the
  // application knows it is gone.
  std::shared_ptr<TTimerQueue> Timers;
};

}  // namespace tk
