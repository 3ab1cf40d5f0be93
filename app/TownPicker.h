// SPDX-License-Identifier: MIT
// Names the town under the pointer on the map. After every frame the towns' points are projected
// with that frame's matrices to where they were drawn; resting the pointer within kPickRadius
// pixels of one shows its name and population in the tip window (the drawing panel's OnHint), the
// nearest town winning. The toolkit's tip rules do the rest: the tip comes after the pause, goes
// when the pointer moves off the town, on any press and while a button is held (so never during a
// drag), and draws nothing into the map.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/FrameMatrices.h"
#include "app/TownRecords.h"
#include "toolkit/Types.h"

namespace tk {
class TObject;
}

class TownPicker {
 public:
  static constexpr double kPickRadius = 5.0;  // pixels from the centre of a town's drawn point

  void SetTowns(std::vector<Town> towns);  // the scene's; forgets where the last frame drew them
  const std::vector<Town>& Towns() const { return FTowns; }

  // Where the frame drawn with `frame` put each town, in the panel's pixels (x right, y down,
  // pixel centres at whole numbers); a town behind the eye or beyond the near or far plane has none.
  void Project(const FrameMatrices& frame);
  struct Place {
    double X, Y;
  };
  const std::vector<std::optional<Place>>& Drawn() const { return FDrawn; }

  // The town drawn nearest to `at` (panel pixels) within kPickRadius; null for none.
  const Town* TownAt(tk::TPoint at) const;
  // "София – 1 152 556 жители": the population grouped by threes with narrow no-break spaces;
  // the name alone when the population is not a number.
  static std::string TipText(const Town& town);

  // The drawing panel's OnHint.
  void PanelHint(tk::TObject* Sender, tk::TPoint at, std::string& hint);

 private:
  std::vector<Town> FTowns;
  std::vector<std::optional<Place>> FDrawn;  // by the last frame, one per town
};
