// SPDX-License-Identifier: MIT
#include "toolkit/x11/GrabCursor.h"

namespace tk {

namespace {

constexpr int kSide = 16;
constexpr int kHotX = 8, kHotY = 8;  // the palm
// '#' the outline, '.' the hand, ' ' nothing: the back of a fist, knuckles up.
constexpr const char* kHand[kSide] = {
    "                ",  //
    "                ",  //
    "    ## ## ##    ",  //
    "   #..#..#..##  ",  //
    "   #..#..#..#.# ",  //
    "   #..#..#..#.# ",  //
    "   #..........# ",  //
    "  ##..........# ",  //
    " #.#..........# ",  //
    " #............# ",  //
    "  #...........# ",  //
    "   #.........#  ",  //
    "    #........#  ",  //
    "     #.......#  ",  //
    "     #########  ",  //
    "                ",  //
};

}  // namespace

Cursor CreateGrabCursor(Display* display) {
  // X bitmaps: rows of whole bytes, the leftmost pixel in the lowest bit.
  char shape[kSide * kSide / 8] = {};
  char mask[kSide * kSide / 8] = {};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const char c = kHand[y][x];
      const int byte = y * (kSide / 8) + x / 8;
      const char bit = static_cast<char>(1 << (x % 8));
      if (c == '#') shape[byte] = static_cast<char>(shape[byte] | bit);
      if (c != ' ') mask[byte] = static_cast<char>(mask[byte] | bit);
    }
  }
  const Window root = DefaultRootWindow(display);
  const Pixmap source = XCreateBitmapFromData(display, root, shape, kSide, kSide);
  const Pixmap shown = XCreateBitmapFromData(display, root, mask, kSide, kSide);
  XColor black{}, white{};
  white.red = white.green = white.blue = 0xFFFF;
  const Cursor cursor = XCreatePixmapCursor(display, source, shown, &black, &white, kHotX, kHotY);
  XFreePixmap(display, source);
  XFreePixmap(display, shown);
  return cursor;
}

}  // namespace tk
