// SPDX-License-Identifier: MIT
// The modal message box: an icon, the text in a real font, an OK button. Enter, Escape, Space,
// a click on OK and the window's close button close it. While it is open its own loop serves
// it alone: input meant for other windows is dropped, their other events wait for the
// backend's loop, and no timer runs.
#pragma once

#include <X11/Xlib.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"
#include "toolkit/x11/X11Atoms.h"

namespace tk {

class TXftText;
class TXPixelWriter;

class TX11MessageBox {
 public:
  // `owner` (None for none) is the window the box belongs to; it is centred on `ownerBounds`
  // (screen coordinates) when given, else on the screen. Created unmapped.
  TX11MessageBox(Display* display, const TXAtoms& atoms, std::string_view title, std::string_view text,
                 TMessageIcon icon, Window owner, std::optional<TRect> ownerBounds);
  ~TX11MessageBox();
  TX11MessageBox(const TX11MessageBox&) = delete;
  TX11MessageBox& operator=(const TX11MessageBox&) = delete;

  // Shows the box and returns when it is closed; events of other windows that must not be
  // lost are appended to `deferred`, in order.
  void Run(std::deque<XEvent>& deferred);

 private:
  void Route(XEvent& event, std::deque<XEvent>& deferred);
  void Handle(XEvent& event);
  void Paint();
  bool InButton(int x, int y) const;

  Display* FDisplay;
  const TXAtoms& FAtoms;
  int FScreen;
  TMessageIcon FIcon;
  std::unique_ptr<TXftText> FText;
  std::unique_ptr<TXPixelWriter> FWriter;
  std::vector<std::string> FLines;
  TSize FSize;
  TRect FButton;
  TPoint FTextOrigin;  // left end of the first line's baseline
  TPoint FIconOrigin;
  Window FWindow = None;
  Pixmap FCanvas = None;
  GC FGC = nullptr;
  bool FPressed = false;  // a press on OK that has not been released yet
  bool FPressedInside = false;
  bool FClosed = false;
};

}  // namespace tk
