// SPDX-License-Identifier: MIT
#pragma once
// An axis-aligned pixel rectangle: columns Left .. Right()-1, rows Top .. Bottom()-1.

namespace artgen {

// Keeps a pixel rectangle as corner and size, with Right() and Bottom() lying one past the last
// column and row.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  constexpr int Right() const { return Left + Width; }
  constexpr int Bottom() const { return Top + Height; }
  constexpr bool Contains(const Rect& other) const {
    return other.Left >= Left && other.Top >= Top && other.Right() <= Right() && other.Bottom() <= Bottom();
  }
  // Strict comparisons, so rectangles that merely share an edge do not intersect: columns 0..9 and
  // 10..19 are apart.
  constexpr bool Intersects(const Rect& other) const {
    return other.Left < Right() && Left < other.Right() && other.Top < Bottom() && Top < other.Bottom();
  }
  // Takes `by` off each side; a size below twice that turns negative.
  constexpr Rect Inset(int by) const { return {Left + by, Top + by, Width - 2 * by, Height - 2 * by}; }
  constexpr Rect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Width, Height}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace artgen
