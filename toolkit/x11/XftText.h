// SPDX-License-Identifier: MIT
// Text in a real font through Xft and fontconfig: DejaVu Sans when installed, else whatever
// sans-serif font fontconfig offers. Without any font, text measures 0 and draws nothing.
#pragma once

#include <X11/Xlib.h>

#include <string_view>

#include "toolkit/Types.h"

typedef struct _XftFont XftFont;
typedef struct _XftDraw XftDraw;

namespace tk {

class TXftText {
 public:
  TXftText(Display* display, int screen, double pixelSize);
  ~TXftText();
  TXftText(const TXftText&) = delete;
  TXftText& operator=(const TXftText&) = delete;

  int Width(std::string_view utf8) const;
  int Ascent() const;
  int LineHeight() const;

  // Draws onto `drawable` (of the screen's default visual) with the baseline at y.
  void Draw(Drawable drawable, int x, int y, std::string_view utf8, TColor colour);

 private:
  Display* FDisplay;
  int FScreen;
  XftFont* FFont = nullptr;
  XftDraw* FDraw = nullptr;
  Drawable FDrawable = 0;
};

}  // namespace tk
