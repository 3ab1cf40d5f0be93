// SPDX-License-Identifier: MIT
// The top-level windows that the server maps while the recorder lives, in order, whoever maps
// them: for tests that must show a window never appeared, not even for a moment.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "support/x11test/TestDisplay.h"

namespace x11test {

class MapRecorder {
 public:
  explicit MapRecorder(TestDisplay& display);  // watches the root window's children from now on
  ~MapRecorder();
  MapRecorder(const MapRecorder&) = delete;
  MapRecorder& operator=(const MapRecorder&) = delete;

  // Every top-level window mapped so far, after a round trip to the server.
  const std::vector<Window>& Mapped();

 private:
  TestDisplay& FDisplay;
  std::vector<Window> FMapped;
};

}  // namespace x11test
