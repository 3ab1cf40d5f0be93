// SPDX-License-Identifier: MIT
// The tip window on X: an override-redirect window (no window manager frames, moves or focuses
// it) whose input shape is empty, so every pointer event goes to what lies beneath it. Its text
// is drawn once per showing into its background, which the server repaints by itself; the text
// is also its _NET_WM_NAME, for those who read windows rather than pixels.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string_view>

#include "toolkit/Types.h"
#include "toolkit/x11/X11Atoms.h"

namespace tk {

class TXftText;

class TX11TipWindow {
 public:
  TX11TipWindow(Display* display, const TXAtoms& atoms, std::string_view programName);
  ~TX11TipWindow();
  TX11TipWindow(const TX11TipWindow&) = delete;
  TX11TipWindow& operator=(const TX11TipWindow&) = delete;

  void Show(std::string_view utf8, TPoint screen);  // moved as far as needed to lie on the screen
  void Hide();
  Window XWindow() const { return FWindow; }

 private:
  Display* FDisplay;
  const TXAtoms& FAtoms;
  int FScreen;
  std::unique_ptr<TXftText> FText;
  Window FWindow = None;
  GC FGC = nullptr;
  Pixmap FPicture = None;  // what the window shows, kept until the next one is drawn
  bool FMapped = false;
};

}  // namespace tk
