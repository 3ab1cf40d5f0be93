// SPDX-License-Identifier: MIT
#include "toolkit/internal/TipTracker.h"

#include "toolkit/Application.h"
#include "toolkit/Timer.h"
#include "toolkit/Tip.h"
#include "toolkit/WinControl.h"

namespace tk {

namespace {

constexpr TShiftState kMouseButtons = ssLeft | ssRight | ssMiddle;

// The hint that shows at `formPoint` (in the client area of the form that holds the control)
// for the control: its own there, else the nearest parent's; empty for none.
std::string HintOf(const TControl* control, TPoint formPoint) {
  for (const TControl* c = control; c; c = c->Parent()) {
    const TPoint origin = c->FormOrigin();
    std::string hint = c->HintAt({formPoint.X - origin.X, formPoint.Y - origin.Y});
    if (!hint.empty()) return hint;
  }
  return {};
}

}  // namespace

TTipTracker::TTipTracker(TApplication& application) : FApplication(application) {}

TTipTracker::~TTipTracker() = default;

void TTipTracker::PointerAt(TControl* under, TWinControl* form, TPoint point, TShiftState shift) {
  std::string text = HintOf(under, point);
  if (text != FHint) {
    if (FHintShown) Hide();
    FHint = std::move(text);
    FSuppressed = false;
  }
  FForm = form;
  FPoint = point;
  if (FHint.empty() || FSuppressed || (shift & kMouseButtons)) {
    StopPause();
  } else if (!FHintShown) {
    RestartPause();  // the pause counts from the pointer's last move
  }
}

void TTipTracker::PointerLeft() {
  if (FHintShown) Hide();
  FHint.clear();
  FForm = nullptr;
  StopPause();
}

void TTipTracker::Pressed() {
  Hide();
  FSuppressed = !FHint.empty();
  StopPause();
}

void TTipTracker::Show(std::string_view utf8, TNativeWindow window, TPoint point) {
  if (!FApplication.Initialized()) return;
  FApplication.Backend().ShowTip(utf8, window, point);
  FShowing = true;
  FHintShown = false;
  // A hint under the pointer does not take the program's tip away.
  FSuppressed = !FHint.empty();
  StopPause();
}

void TTipTracker::Hide() {
  const bool showing = FShowing;
  FShowing = FHintShown = false;
  if (showing && FApplication.Initialized()) FApplication.Backend().HideTip();
}

void TTipTracker::ControlDestroyed(TControl* control) {
  if (control != FForm) return;
  if (FHintShown) Hide();
  FHint.clear();
  FForm = nullptr;
  StopPause();
}

void TTipTracker::RestartPause() {
  if (!FPause) {
    FPause = std::make_unique<TTimer>(nullptr);
    FPause->OnTimer = TNotifyEvent(this, &TTipTracker::PauseElapsed);
  }
  FPause->SetEnabled(false);
  FPause->SetInterval(FApplication.HintPause());
  FPause->SetEnabled(true);
}

void TTipTracker::StopPause() {
  if (FPause) FPause->SetEnabled(false);
}

void TTipTracker::PauseElapsed(TObject*) {
  StopPause();
  if (FHint.empty() || FSuppressed || !FForm || !FForm->Showing()) return;
  // What lies under the pointer now: the control may have gone or been hidden since, or what
  // it tells there may have changed.
  if (HintOf(FForm->ControlAtPos(FPoint), FPoint) != FHint) return;
  Show(FHint, FForm->Handle(), {FPoint.X, FPoint.Y + kTipBelowPointer});
  FHintShown = true;
  FSuppressed = false;
}

}  // namespace tk
