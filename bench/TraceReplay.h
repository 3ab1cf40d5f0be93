// SPDX-License-Identifier: MIT
// Issues the calls of a trace on the current GL context from arrays prepared beforehand: the
// floor of whatever work made the trace, since it does nothing but make the same calls.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "bench/ReplayArrays.h"

class TraceReplay {
 public:
  // `terrainList` stands for the trace's terrain list. The arrays must outlive the replay.
  TraceReplay(const ReplayArrays& arrays, GLuint terrainList);
  ~TraceReplay();  // deletes the lists that the last run generated
  TraceReplay(const TraceReplay&) = delete;
  TraceReplay& operator=(const TraceReplay&) = delete;

  // Issues every call once. Lists the trace generates are generated again; a list the trace
  // deletes without having generated it stands for one the previous run generated, so runs
  // replace each other's lists as the traced work replaces its own.
  void Run();
  // Issues the calls after the trace's last glEndList again (a LoadScene's frame), with the
  // lists of the last run; or, given `callList`, hands each glCallList's recorded list name to it
  // instead: the frame's own calls around other geometry.
  void RunFrame(const std::function<void(GLuint recorded)>& callList = {});
  GLuint RecordedTerrain() const { return FArrays.RecordedTerrain(); }
  // The lists the last run generated, in the order the trace generated them.
  const std::vector<GLuint>& Lists() const { return FPrevious; }

 private:
  GLuint Real(float recorded) const;
  // Issues the calls [first, end) whose arguments begin at `args`; the list bookkeeping of Run
  // goes through `previous`, glCallList through `callList` when it is set.
  void Issue(std::size_t first, const float* args, std::size_t& previous,
             const std::function<void(GLuint)>& callList = {});

  const ReplayArrays& FArrays;
  GLuint FTerrain;
  std::size_t FFrameCall = 0;         // the first call after the last glEndList
  const float* FFrameArgs = nullptr;  // and its arguments
  std::vector<GLuint> FNames;         // the real name of each recorded name generated in this run
  std::vector<GLuint> FMade;          // generated in this run
  std::vector<GLuint> FPrevious;      // generated in the previous run
};
