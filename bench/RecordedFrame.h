// SPDX-License-Identifier: MIT
// DrawScene's frame as LoadScene recorded it (at the start view), issued again around other
// geometry: the benchmark's variants draw with the frame's own transform and pass state.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "bench/TraceReplay.h"
#include "toolkit/Backend.h"

// The frame's calls with `layers` in place of the layers' lists and `terrain` in place of the
// terrain's (none when 0), then the swap.
void DrawRecordedFrame(TraceReplay& frame, tk::TDCHandle dc, const std::vector<GLuint>& layers, GLuint terrain);
