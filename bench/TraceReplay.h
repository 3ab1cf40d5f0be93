// SPDX-License-Identifier: MIT
// Issues the calls of a trace on the current GL context from arrays prepared beforehand: the
// floor of whatever work made the trace, since it does nothing but make the same calls.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "bench/GLTrace.h"

class TraceReplay {
 public:
  // `terrainList` stands for the trace's terrain list. Throws std::runtime_error for a trace
  // with a call the replay does not issue.
  TraceReplay(const GLTrace& trace, GLuint terrainList);
  ~TraceReplay();  // deletes the lists that the last run generated
  TraceReplay(const TraceReplay&) = delete;
  TraceReplay& operator=(const TraceReplay&) = delete;

  // Issues every call once. Lists the trace generates are generated again; a list the trace
  // deletes without having generated it stands for one the previous run generated, so runs
  // replace each other's lists as the traced work replaces its own.
  void Run();
  // The lists the last run generated, in the order the trace generated them.
  const std::vector<GLuint>& Lists() const { return FPrevious; }

 private:
  GLuint Real(float recorded) const;

  std::vector<std::uint8_t> FFunctions;  // glrec::GLFunction, one per call
  std::vector<float> FArgs;              // every call's arguments, in order (all exact as float)
  GLuint FRecordedTerrain;
  GLuint FTerrain;
  std::vector<GLuint> FNames;     // the real name of each recorded name generated in this run
  std::vector<GLuint> FMade;      // generated in this run
  std::vector<GLuint> FPrevious;  // generated in the previous run
};
