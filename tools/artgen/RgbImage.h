// SPDX-License-Identifier: MIT
#pragma once
// A 24-bit picture held top row first: what the generator writes and the tests read back.
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

class RgbImage {
 public:
  RgbImage() = default;
  RgbImage(int width, int height, Rgb fill = {});

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  Rgb At(int x, int y) const { return FPixels[Index(x, y)]; }
  void Set(int x, int y, Rgb colour) { FPixels[Index(x, y)] = colour; }
  bool operator==(const RgbImage&) const = default;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * FWidth + x; }

  int FWidth = 0;
  int FHeight = 0;
  std::vector<Rgb> FPixels;
};

}  // namespace artgen
