// SPDX-License-Identifier: MIT
#include "tools/artgen/RgbImage.h"

#include <stdexcept>

namespace artgen {

// Fills a new image with one colour, rejecting negative sizes before the cast to an unsigned pixel
// count.
RgbImage::RgbImage(int width, int height, Rgb fill) : FWidth(width), FHeight(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("RgbImage: negative size");
  FPixels.assign(static_cast<std::size_t>(width) * height, fill);
}

}  // namespace artgen
