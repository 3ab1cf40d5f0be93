// SPDX-License-Identifier: MIT
#include "app/TownPicker.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kDash[] = " \xE2\x80\x93 ";                                            // " – "
constexpr char kGroupSeparator[] = "\xE2\x80\xAF";                                    // U+202F narrow no-break space
constexpr char kInhabitants[] = " \xD0\xB6\xD0\xB8\xD1\x82\xD0\xB5\xD0\xBB\xD0\xB8";  // " жители"

}  // namespace

void TownPicker::SetTowns(std::vector<Town> towns) {
  FTowns = std::move(towns);
  // FDrawn keeps one entry per town, since the other methods use one index for both vectors. The
  // entries stay empty, and no town can be picked, until the next Project.
  FDrawn.assign(FTowns.size(), std::nullopt);
}

void TownPicker::Project(const FrameMatrices& frame) {
  // Needed to turn GL's upward y into the panel's downward one: at height 400, a window y of 399.5
  // becomes 0, the centre of the top row.
  const int height = frame.Viewport[3];
  for (std::size_t k = 0; k < FTowns.size(); ++k) {
    const Town& t = FTowns[k];
    GLdouble x = 0, y = 0, z = 0;
    const bool projected =
        gluProject(t.X, t.Y, t.Z, frame.Modelview, frame.Projection, frame.Viewport, &x, &y, &z) == GL_TRUE;
    // Window coordinates count from the lower left corner of the lower left pixel.
    if (projected && z >= 0 && z <= 1)
      FDrawn[k] = Place{x - 0.5, height - y - 0.5};
    else
      FDrawn[k] = std::nullopt;
  }
}

const Town* TownPicker::TownAt(tk::TPoint at) const {
  const Town* nearest = nullptr;
  // Starting at the radius makes it the limit as well: a town 3 across and 4 down is exactly 5
  // away and still counts. Between equally near towns the later one wins.
  double best = kPickRadius;
  for (std::size_t k = 0; k < FTowns.size(); ++k) {
    if (!FDrawn[k]) continue;
    const double d = std::hypot(FDrawn[k]->X - at.X, FDrawn[k]->Y - at.Y);
    if (d <= best) {
      best = d;
      nearest = &FTowns[k];
    }
  }
  return nearest;
}

std::string TownPicker::TipText(const Town& town) {
  const std::string& digits = town.Population;
  // The empty case needs its own test, because all_of is true for an empty range.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return town.Name;
  std::string text = town.Name + kDash;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // Counts the digits still to come: with seven, separators go before k = 1 and k = 4, giving 1,
    // 152 and 556. The k > 0 test keeps one from leading a six-digit number.
    if (k > 0 && (digits.size() - k) % 3 == 0) text += kGroupSeparator;
    text += digits[k];
  }
  return text + kInhabitants;
}

void TownPicker::PanelHint(tk::TObject*, tk::TPoint at, std::string& hint) {
  if (const Town* town = TownAt(at)) hint = TipText(*town);
}
