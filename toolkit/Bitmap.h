// SPDX-License-Identifier: MIT
// A picture in memory: 32-bit pixels 0x00RRGGBB, rows top to bottom, no padding.
// It is both what TImage shows and the pixel buffer that windowed controls paint into and the
// backends put on screen.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/Types.h"

namespace tk {

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, TColor fill = clBlack);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  void SetSize(int width, int height, TColor fill = clBlack);

  TColor Pixel(int x, int y) const { return FPixels[static_cast<std::size_t>(y) * FWidth + x]; }
  void SetPixel(int x, int y, TColor c) { FPixels[static_cast<std::size_t>(y) * FWidth + x] = c; }
  std::uint32_t* Row(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  const std::uint32_t* Row(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  std::span<std::uint32_t> Pixels() { return FPixels; }
  std::span<const std::uint32_t> Pixels() const { return FPixels; }

  // The same size and the same pixels.
  friend bool operator==(const TBitmap&, const TBitmap&) = default;

  // Decodes an uncompressed 24-bit BMP (bottom-up or top-down). Anything else throws
  // tk::Exception naming `what` (the file or resource) and the reason.
  static TBitmap FromBmp(std::span<const std::uint8_t> bytes, std::string_view what);
  // Encodes the picture as the files FromBmp reads are written: 24-bit, uncompressed
  // (BITMAPINFOHEADER, BI_RGB, 96 dpi), rows bottom-up, each padded to four bytes.
  std::vector<std::uint8_t> ToBmp() const;

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint32_t> FPixels;
};

}  // namespace tk
