// SPDX-License-Identifier: MIT
// What the drivers of the real viewer share: its floor program's title, and where the viewer's
// frames show.
#pragma once

#include "toolkit/Types.h"

inline constexpr char kMinimalGlxTitle[] = "relief-bench-glx";

// A square in the middle of the viewer's display area, in a client of that size: where its
// frames show.
tk::TRect ViewerSample(int clientWidth, int clientHeight);
