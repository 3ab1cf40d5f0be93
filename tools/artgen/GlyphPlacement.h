// SPDX-License-Identifier: MIT
#pragma once
// Where a button's glyph may put ink: strictly inside its picture, clear of the picture's border
// and of every other picture that overlaps it, so normal and lit twins differ only there.
#include <string_view>

#include "tools/artgen/Rect.h"

namespace artgen {

// Throws std::logic_error naming the picture if `ink` breaks that rule.
void CheckGlyphInk(std::string_view picture, const Rect& ink);

}  // namespace artgen
