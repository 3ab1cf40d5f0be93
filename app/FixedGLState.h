// SPDX-License-Identifier: MIT
// The GL state the main window fixes once, when its context is made: the draw buffer, depth
// testing, smooth shading, the two stipple patterns, the one light, the front material and colour
// tracking; the terrain's display-list name is reserved between the stipples and the light.
#pragma once

#include <GL/gl.h>

// Sets it on the current context, in that order; returns the terrain's list name (0 without a
// context).
GLuint FixGLState();
