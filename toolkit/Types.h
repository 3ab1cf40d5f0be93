// SPDX-License-Identifier: MIT
// Small value types shared by the toolkit core and its backends.
#pragma once

#include <cstdint>

namespace tk {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Half-open rectangle: Left <= x < Right, Top <= y < Bottom.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  static TRect FromBounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  TRect Intersect(const TRect& o) const;  // empty (all zero) when they do not meet
  TRect Union(const TRect& o) const;      // an empty side is ignored
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect TRect::Intersect(const TRect& o) const {
  TRect r{Left > o.Left ? Left : o.Left, Top > o.Top ? Top : o.Top, Right < o.Right ? Right : o.Right,
          Bottom < o.Bottom ? Bottom : o.Bottom};
  return r.IsEmpty() ? TRect{} : r;
}

inline TRect TRect::Union(const TRect& o) const {
  if (IsEmpty()) return o;
  if (o.IsEmpty()) return *this;
  return {Left < o.Left ? Left : o.Left, Top < o.Top ? Top : o.Top, Right > o.Right ? Right : o.Right,
          Bottom > o.Bottom ? Bottom : o.Bottom};
}

// 0x00RRGGBB. The system colours are resolved by the toolkit, not by the backends.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xF0F0F0;    // button face of a light desktop theme
inline constexpr TColor clBtnShadow = 0xA0A0A0;  // the dark edge of a sunken frame
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;

// crHandGrab: a closed hand, for while something is being dragged.
enum class TCursor : std::uint8_t { crDefault, crArrow, crHandPoint, crHandGrab };
using enum TCursor;

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// Modifier keys and held mouse buttons at the time of a mouse event.
enum TShiftFlag : std::uint16_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6,  // the press is the second of a double-click
};
using TShiftState = std::uint16_t;

}  // namespace tk
