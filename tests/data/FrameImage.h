// SPDX-License-Identifier: MIT
// A frame read back from GL as an image for the failure files.
#pragma once

#include "tests/app/RealWindow.h"
#include "tests/support/x11/Screenshot.h"

namespace scenetest {

// GL's bottom-up rows as a top-down image.
x11test::RgbImage ToImage(const RealWindow::Frame& f);

}  // namespace scenetest
