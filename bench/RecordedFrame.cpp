// SPDX-License-Identifier: MIT
#include "bench/RecordedFrame.h"

#include "toolkit/GLContext.h"

void DrawRecordedFrame(TraceReplay& frame, tk::TDCHandle dc, const std::vector<GLuint>& layers, GLuint terrain) {
  bool layersDrawn = false;
  frame.RunFrame([&](GLuint recorded) {
    if (recorded == frame.RecordedTerrain()) {
      if (terrain != 0) glCallList(terrain);
    } else if (!layersDrawn) {  // all of them in the first layer's place
      for (GLuint list : layers) glCallList(list);
      layersDrawn = true;
    }
  });
  tk::SwapBuffers(dc);
}
