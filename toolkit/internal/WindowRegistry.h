// SPDX-License-Identifier: MIT
// Which control each native window belongs to, and what the core keeps per native window: the
// area that waits to be painted and the cursor the window was last given. The application asks
// it which windows need paint; controls tell it what they invalidate. Toolkit internal.
#pragma once

#include <map>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"

namespace tk {

class TWinControl;

class TWindowRegistry {
 public:
  TWindowRegistry() = default;
  TWindowRegistry(const TWindowRegistry&) = delete;
  TWindowRegistry& operator=(const TWindowRegistry&) = delete;

  void Add(TNativeWindow window, TWinControl& control);  // nothing to paint yet, the default cursor
  void Remove(TNativeWindow window);
  TWinControl* Find(TNativeWindow window) const;  // null for a window it does not hold

  // --- Paint scheduling (client coordinates) ----------------------------------------------------
  void Invalidate(TNativeWindow window, const TRect& area);
  bool NeedsPaint(TNativeWindow window) const;
  TRect TakeInvalid(TNativeWindow window);  // the area waiting, which then waits no more
  // Whether a window that is showing waits for paint: the loop then polls instead of sleeping.
  bool PaintPending() const;
  // Paints every window that waits (TWinControl::Update). Each is looked up again before its
  // paint: a paint handler may have destroyed windows.
  void PaintInvalid();

  // Records the cursor the window shows now; false when it showed it already (or is unknown).
  bool ChangeCursor(TNativeWindow window, TCursor cursor);

 private:
  struct TEntry {
    TWinControl* Control;
    TRect Invalid;
    TCursor Cursor = crDefault;
  };
  const TEntry* Entry(TNativeWindow window) const;
  TEntry* Entry(TNativeWindow window);

  std::map<TNativeWindow, TEntry> FWindows;
};

}  // namespace tk
