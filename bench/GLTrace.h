// SPDX-License-Identifier: MIT
// The GL calls of one piece of work, recorded on the GL stub and kept in a file, so that a
// program on the real driver can issue exactly the same calls without doing the work itself.
#pragma once

#include <GL/gl.h>

#include <string>
#include <vector>

#include "support/glrecorder/GLCall.h"

struct GLTrace {
  GLuint TerrainList = 0;            // the list the window had generated before the calls began
  std::vector<glrec::GLCall> Calls;  // in call order; no stipple masks
};

// Throws std::runtime_error when the file cannot be written or read, or is not a trace.
void WriteTrace(const std::string& path, const GLTrace& trace);
GLTrace ReadTrace(const std::string& path);
