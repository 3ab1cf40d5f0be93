// SPDX-License-Identifier: MIT
// The layer lists of a traced LoadScene compiled again on the current context, as they are or
// without the stipple switches that begin every part: what those switches cost in a frame,
// measured beside the lists the loader makes (which keep them).
#pragma once

#include <GL/gl.h>

#include <vector>

#include "bench/GLTrace.h"
#include "bench/TraceReplay.h"

// The trace's layer lists alone (no terrain list, no frame); without `stippleSwitches`, every
// glEnable and glDisable of GL_LINE_STIPPLE and GL_POLYGON_STIPPLE inside them is left out.
GLTrace LayerListCalls(const GLTrace& trace, bool stippleSwitches);

class LayerLists {
 public:
  LayerLists(const GLTrace& trace, bool stippleSwitches);  // compiles them
  const std::vector<GLuint>& Names() const { return FReplay.Lists(); }

 private:
  ReplayArrays FCalls;
  TraceReplay FReplay;
};
