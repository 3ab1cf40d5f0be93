// SPDX-License-Identifier: MIT
#include "tools/artgen/GlyphPlacement.h"

#include <stdexcept>
#include <string>

#include "tools/artgen/PictureTable.h"

namespace artgen {
namespace {

// Checks a glyph's ink box against the picture table and throws std::logic_error when it does not
// fit. The checks go from the picture's role, through its border, to the pictures it might
// overlap, and the last two use Describe to report the ink as inclusive column and row ranges.
std::string Describe(const Rect& r) {
  return "columns " + std::to_string(r.Left) + ".." + std::to_string(r.Right() - 1) + ", rows " +
         std::to_string(r.Top) + ".." + std::to_string(r.Bottom() - 1);
}

}  // namespace

void CheckGlyphInk(std::string_view name, const Rect& ink) {
  const auto picture = FindPicture(name);
  if (!picture || picture->Kind != Role::Normal)
    throw std::logic_error("glyph on " + std::string(name) + ", which is no button");
  // For Image1Top, columns 154..189, the ink may use columns 155..188.
  if (!picture->Bounds.Inset(1).Contains(ink))
    throw std::logic_error("glyph of " + std::string(name) + " reaches its border (ink " + Describe(ink) + ")");
  for (const Picture& other : Pictures) {
    const bool itself = other.Bounds == picture->Bounds;  // the picture and its twin
    if (!itself && other.Kind != Role::Background && other.Bounds.Intersects(ink))
      throw std::logic_error("glyph of " + std::string(name) + " reaches " + std::string(other.Name) + " (ink " +
                             Describe(ink) + ")");
  }
}

}  // namespace artgen
