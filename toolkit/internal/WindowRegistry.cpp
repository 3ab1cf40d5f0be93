// SPDX-License-Identifier: MIT
#include "toolkit/internal/WindowRegistry.h"

#include "toolkit/WinControl.h"

namespace tk {

// Keeps one entry per native window: its control, the area that waits for paint and the cursor it
// shows. The other methods reach an entry through Entry, and for a window that is not held they
// change nothing and answer null, false or an empty area. Invalidate gathers area until
// TakeInvalid hands it out. Adding a window that is already held replaces its entry, so its
// waiting area is dropped.
void TWindowRegistry::Add(TNativeWindow window, TWinControl& control) { FWindows[window] = TEntry{&control, {}}; }

void TWindowRegistry::Remove(TNativeWindow window) { FWindows.erase(window); }

const TWindowRegistry::TEntry* TWindowRegistry::Entry(TNativeWindow window) const {
  const auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

TWindowRegistry::TEntry* TWindowRegistry::Entry(TNativeWindow window) {
  const auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

TWinControl* TWindowRegistry::Find(TNativeWindow window) const {
  const TEntry* e = Entry(window);
  return e ? e->Control : nullptr;
}

void TWindowRegistry::Invalidate(TNativeWindow window, const TRect& area) {
  if (TEntry* e = Entry(window)) e->Invalid = e->Invalid.Union(area);
}

bool TWindowRegistry::NeedsPaint(TNativeWindow window) const {
  const TEntry* e = Entry(window);
  return e && !e->Invalid.IsEmpty();
}

TRect TWindowRegistry::TakeInvalid(TNativeWindow window) {
  TEntry* e = Entry(window);
  if (!e) return {};
  const TRect area = e->Invalid;
  // Emptied at the hand-over, so what is invalidated after this call waits for the next one.
  e->Invalid = {};
  return area;
}

bool TWindowRegistry::PaintPending() const {
  for (const auto& [window, e] : FWindows) {
    // A hidden window's area stays recorded but does not count here, or the loop would poll for as
    // long as the window is hidden.
    if (!e.Invalid.IsEmpty() && e.Control->Showing()) return true;
  }
  return false;
}

void TWindowRegistry::PaintInvalid() {
  // The handles are copied out first, because an Update that adds or removes windows would change
  // the map under the loop.
  std::vector<TNativeWindow> waiting;
  for (const auto& [window, e] : FWindows) {
    if (!e.Invalid.IsEmpty()) waiting.push_back(window);
  }
  for (TNativeWindow window : waiting) {
    if (TWinControl* control = Find(window)) control->Update();
  }
}

bool TWindowRegistry::ChangeCursor(TNativeWindow window, TCursor cursor) {
  TEntry* e = Entry(window);
  if (!e || e->Cursor == cursor) return false;
  e->Cursor = cursor;
  return true;
}

}  // namespace tk
