// SPDX-License-Identifier: MIT
#include "bench/LayerLists.h"

using glrec::GLCall;
using glrec::GLFunction;

namespace {

// The function is checked first because only for glEnable and glDisable is the first argument a
// capability.
bool StippleSwitch(const GLCall& call) {
  if (call.Function != GLFunction::Enable && call.Function != GLFunction::Disable) return false;
  const auto cap = static_cast<GLenum>(call.Args[0]);
  return cap == GL_LINE_STIPPLE || cap == GL_POLYGON_STIPPLE;
}

}  // namespace

// Copies list generation and whole layer lists, and drops calls outside any list. For the
// terrain's glNewList the flag stays false, so its body and glEndList are dropped too.
GLTrace LayerListCalls(const GLTrace& trace, bool stippleSwitches) {
  GLTrace result{trace.TerrainList, {}};
  bool inLayer = false;
  for (const GLCall& call : trace.Calls) {
    if (call.Function == GLFunction::GenLists) {
      result.Calls.push_back(call);
    } else if (call.Function == GLFunction::NewList) {
      inLayer = static_cast<GLuint>(call.Args[0]) != trace.TerrainList;
      if (inLayer) result.Calls.push_back(call);
    } else if (inLayer) {
      if (stippleSwitches || !StippleSwitch(call)) result.Calls.push_back(call);
      // Cleared only after the glEndList itself is copied, so each kept list is closed.
      if (call.Function == GLFunction::EndList) inLayer = false;
    }
  }
  return result;
}

LayerLists::LayerLists(const GLTrace& trace, bool stippleSwitches)
    : FCalls(LayerListCalls(trace, stippleSwitches)), FReplay(FCalls, 0) {
  FReplay.Run();
}
