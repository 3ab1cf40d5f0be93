// SPDX-License-Identifier: MIT
#include "toolkit/internal/InputRouter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/WinControl.h"
#include "toolkit/internal/InputTarget.h"
#include "toolkit/internal/TipTracker.h"
#include "toolkit/internal/WindowRegistry.h"

namespace tk {

namespace {

// Where the control's client origin is on the screen, through the top-level window holding it.
TPoint ScreenOrigin(TControl* control) {
  // Left and Top are the frame's corner, so the borders must be added to reach the client area.
  // With a frame width of 8 and height of 27, it would begin 4 to the right and 23 below. Under a
  // root that is not a form, the result stays relative to that root.
  TControl* root = control;
  while (root->Parent()) root = root->Parent();
  TPoint p = control->FormOrigin();
  if (auto* form = dynamic_cast<TForm*>(root)) {
    p.X += form->Left() + kFrameWidth / 2;
    p.Y += form->Top() + kFrameHeight - kFrameWidth / 2;
  }
  return p;
}

// The nearest control up the parent chain with a cursor of its own wins.
TCursor EffectiveCursor(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent()) {
    if (c->Cursor() != crDefault) return c->Cursor();
  }
  return crDefault;
}

// The windowed control whose pixels show this control.
TWinControl* WindowHolder(TControl* control) {
  if (auto* w = dynamic_cast<TWinControl*>(control)) return w;
  return control->Parent();
}

IInputTarget& AsTarget(TControl* control) { return *control; }

}  // namespace

void TInputRouter::WindowDestroyed(TNativeWindow window) {
  if (window == FGrabbed) ReleaseCapture();
}

// The capture is recorded even when there is no native window to grab. Route then still sends
// mouse events to the control, but only for reports that reach the application's windows.
void TInputRouter::SetCapture(TControl* control) {
  if (FCapture) ReleaseCapture();
  if (!control) return;
  FCapture = control;
  TWinControl* holder = WindowHolder(control);
  if (holder && holder->HandleAllocated() && FApplication.Initialized()) {
    FGrabbed = holder->Handle();
    FApplication.Backend().GrabPointer(FGrabbed);
  }
}

void TInputRouter::ReleaseCapture() {
  // Cleared before the grab is looked at, because a capture can exist without one.
  FCapture = nullptr;
  if (!FGrabbed) return;
  FGrabbed = 0;
  if (FApplication.Initialized()) FApplication.Backend().UngrabPointer();
}

// Turns a window's report into a target. An unknown window gives an empty one, which callers must
// expect.
TInputRouter::TTarget TInputRouter::Route(TNativeWindow window, int x, int y) {
  TTarget t;
  TWinControl* reporter = FWindows.Find(window);
  if (!reporter) return t;  // a window destroyed while its events were queued
  TWinControl* form = reporter;
  while (form->Parent()) form = form->Parent();
  const TPoint origin = reporter->FormOrigin();
  t.Form = form;
  t.FormPoint = {origin.X + x, origin.Y + y};
  const TPoint screen = ScreenOrigin(reporter);
  t.ScreenPoint = {screen.X + x, screen.Y + y};
  // Which window reported says little (grabs, held buttons): the form's layout decides.
  t.Under = form->ControlAtPos(t.FormPoint);
  t.Control = FCapture ? FCapture : t.Under;
  if (t.Control) {
    // Going through screen coordinates also works when the capturing control is on another form.
    // With the pointer at (130, 90) and the control's origin at (150, 80), Point is (-20, 10), so
    // handlers can see negative values.
    const TPoint to = ScreenOrigin(t.Control);
    t.Point = {t.ScreenPoint.X - to.X, t.ScreenPoint.Y - to.Y};
  }
  return t;
}

// Follows the control under the pointer, not the capturing one. The backend is called only when
// the registry's ChangeCursor returns true.
void TInputRouter::UpdateCursor(const TTarget& target) {
  TControl* under = target.Under;
  if (!under || !FApplication.Initialized()) return;
  TWinControl* holder = WindowHolder(under);
  const TCursor cursor = EffectiveCursor(under);
  if (!holder->HandleAllocated() || !FWindows.ChangeCursor(holder->Handle(), cursor)) return;
  FApplication.Backend().SetWindowCursor(holder->Handle(), cursor);
}

void TInputRouter::MouseMove(TNativeWindow window, int x, int y, TShiftState shift) {
  const TTarget t = Route(window, x, y);
  UpdateCursor(t);
  FTips.PointerAt(t.Under, t.Form, t.FormPoint, shift);
  // Comes last because the handler may destroy controls that `t` still points to.
  if (t.Control) AsTarget(t.Control).MouseMove(shift, t.Point.X, t.Point.Y);
}

void TInputRouter::MouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                               std::int64_t timeMs) {
  if (down) FTips.Pressed();
  DispatchButton(window, button, down, x, y, shift, timeMs);
  // A handler may have changed the cursor (a drag begins or ends): shown now, not at the next move.
  UpdateCursor(Route(window, x, y));
}

void TInputRouter::DispatchButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                                  std::int64_t timeMs) {
  const TTarget t = Route(window, x, y);
  TControl* c = t.Control;
  if (button != mbLeft) {
    // Other buttons: their events and nothing else, and they break a double-click.
    if (down) FLastPress = nullptr;
    if (!c) return;
    if (down) {
      AsTarget(c).MouseDown(button, shift, t.Point.X, t.Point.Y);
    } else {
      AsTarget(c).MouseUp(button, shift, t.Point.X, t.Point.Y);
    }
    return;
  }
  if (down) {
    if (!c) return;
    // A press that was itself a double cannot start another. Presses on one spot at 0, 200, 400
    // and 600 ms are single, double, single, double. Distance is measured on the screen,
    // separately for each axis.
    const bool isDouble = c == FLastPress && !FLastPressWasDouble && timeMs - FLastPressMs <= kDoubleClickMs &&
                          std::abs(t.ScreenPoint.X - FLastPressPoint.X) <= kDoubleClickDistance &&
                          std::abs(t.ScreenPoint.Y - FLastPressPoint.Y) <= kDoubleClickDistance;
    FLastPress = c;
    FLastPressMs = timeMs;
    FLastPressPoint = t.ScreenPoint;
    FLastPressWasDouble = isDouble;
    // Capture and press state are set before MouseDown, so a handler can release or move the
    // capture and ControlDestroyed can clear the pointers if the control goes away.
    SetCapture(c);
    FPressed = c;
    FPressIsDouble = isDouble;
    AsTarget(c).MouseDown(mbLeft, static_cast<TShiftState>(shift | (isDouble ? ssDouble : 0)), t.Point.X, t.Point.Y);
    return;
  }
  // Copied before the state is reset. The target was routed above, while the capture still held,
  // so the capturing control gets this release even when the pointer has left it.
  TControl* pressed = FPressed;
  const bool wasDouble = FPressIsDouble;
  FPressed = nullptr;
  ReleaseCapture();  // whichever control holds it
  if (!c) return;
  FDispatching = c;
  // The right and bottom edges are outside: a width of 75 accepts 0 to 74.
  const bool inside = t.Point.X >= 0 && t.Point.X < c->Width() && t.Point.Y >= 0 && t.Point.Y < c->Height();
  if (c == pressed && !wasDouble && inside) AsTarget(c).Click();
  // Click may have destroyed the control. ControlDestroyed then clears FDispatching, and `c` must
  // not be touched.
  if (FDispatching) AsTarget(c).MouseUp(mbLeft, shift, t.Point.X, t.Point.Y);
  FDispatching = nullptr;
}

void TInputRouter::MouseWheel(TNativeWindow window, int notches, int x, int y, TShiftState shift) {
  const TTarget t = Route(window, x, y);
  FTips.Pressed();
  if (t.Control) AsTarget(t.Control).MouseWheel(shift, notches, t.Point.X, t.Point.Y);
}

void TInputRouter::MouseLeave(TNativeWindow window) {
  if (FWindows.Find(window)) FTips.PointerLeft();
}

TForm* TInputRouter::FormOf(TNativeWindow window) const {
  TWinControl* w = FWindows.Find(window);
  if (!w) return nullptr;
  while (w->Parent()) w = w->Parent();
  return dynamic_cast<TForm*>(w);
}

// A release goes to the form that got the press, whichever window reports it, and only if the key
// is recorded as held.
void TInputRouter::Key(TNativeWindow window, TKey key, bool down, TShiftState shift) {
  TForm* form = FormOf(window);
  if (!form) return;
  const auto held = std::find(FKeysDown.begin(), FKeysDown.end(), key);
  if (!down) {
    if (held == FKeysDown.end()) return;  // its press went elsewhere, or the focus went since
    FKeysDown.erase(held);
    if (FKeyForm) AsTarget(FKeyForm).KeyUp(key, shift);
    return;
  }
  FTips.Pressed();
  if (held != FKeysDown.end()) return;  // the platform repeating a key that is held
  // The previous form gets its key releases before the new one sees a press. ReleaseKeys empties
  // FKeysDown, so `held` is not valid after this.
  if (form != FKeyForm) ReleaseKeys();
  FKeyForm = form;
  FKeysDown.push_back(key);
  AsTarget(form).KeyDown(key, shift);
}

void TInputRouter::Focus(TNativeWindow window, bool focused) {
  if (!focused && FKeyForm && FormOf(window) == FKeyForm) ReleaseKeys();
}

void TInputRouter::ReleaseKeys() {
  // Taken first: a handler may press keys or destroy the form (which clears FKeyForm).
  const std::vector<TKey> keys = std::exchange(FKeysDown, {});
  // The form is checked before each key, since the handler for the one before may have destroyed
  // it.
  for (TKey key : keys) {
    if (!FKeyForm) break;
    AsTarget(FKeyForm).KeyUp(key, 0);
  }
  FKeyForm = nullptr;
}

void TInputRouter::Expose(TNativeWindow window, const TRect& area) {
  if (TWinControl* w = FWindows.Find(window)) w->InvalidateRect(area);
}

void TInputRouter::Resized(TNativeWindow window, int clientWidth, int clientHeight) {
  if (TWinControl* w = FWindows.Find(window)) AsTarget(w).WindowResized(clientWidth, clientHeight);
}

// Only a window that is itself a form reacts. A child window's request is not passed up to its
// form.
void TInputRouter::CloseRequest(TNativeWindow window) {
  if (auto* form = dynamic_cast<TForm*>(FWindows.Find(window))) form->Close();
}

// Must run before the control's memory goes, as the router keeps plain pointers. Held keys are
// dropped without KeyUp, because their receiver is the one being destroyed.
void TInputRouter::ControlDestroyed(TControl* control) {
  FTips.ControlDestroyed(control);
  if (FKeyForm == control) {
    FKeyForm = nullptr;
    FKeysDown.clear();
  }
  // Goes through ReleaseCapture so that the pointer grab ends too.
  if (FCapture == control) ReleaseCapture();
  if (FPressed == control) FPressed = nullptr;
  if (FLastPress == control) FLastPress = nullptr;
  if (FDispatching == control) FDispatching = nullptr;
}

}  // namespace tk
