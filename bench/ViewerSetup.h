// SPDX-License-Identifier: MIT
// What the drivers of the real viewer share: where it and its floor program are, its title,
// and where its display area and buttons lie.
#pragma once

#include <string>

#include "bench/ToolbarLayout.h"
#include "toolkit/Types.h"

inline constexpr char kViewerTitle[] = "Релефна карта на България";
inline constexpr char kMinimalGlxTitle[] = "relief-bench-glx";

// A square in the middle of the viewer's display area at a client width: where its frames show.
tk::TRect ViewerSample(const ToolbarLayout& layout, int clientWidth, int clientHeight);
// The centre of a picture, in the client of a window `clientWidth` wide.
tk::TPoint PictureCentre(const ToolbarLayout& layout, const std::string& name, int clientWidth);
