// SPDX-License-Identifier: MIT
#pragma once
// A stylised height model of Bulgaria for the logo's relief: the Danubian plain, the Balkan range
// across the middle, Sredna Gora, the Thracian plain, Rila, Pirin and the Rhodopes in the south.
// Heights run from 0 (lowland) to about 1 (Musala, 2925 m). Deterministic: no random numbers.
#include "tools/artgen/Colour.h"

namespace artgen {

double TerrainHeight(double longitude, double latitude);

// The atlas tint of a height: greens low, browns in the mountains, snow on the highest peaks.
Colour TerrainTint(double height);

}  // namespace artgen
