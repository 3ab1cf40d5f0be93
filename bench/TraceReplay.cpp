// SPDX-License-Identifier: MIT
#include "bench/TraceReplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using glrec::GLFunction;

// Walks the trace once to find where its frame begins: each EndList moves the mark past itself, so
// the last one wins, and with none the frame is the whole trace. The arguments carry no index, so
// the pointer must advance by every call's count. For NewList (2 arguments), EndList, Clear, the
// mark ends at call 2 and argument 2. FNames gets MaxName() + 1 entries so that a recorded name
// can index it directly.
TraceReplay::TraceReplay(const ReplayArrays& arrays, GLuint terrainList)
    : FArrays(arrays), FTerrain(terrainList), FNames(static_cast<std::size_t>(arrays.MaxName()) + 1, 0) {
  const auto functions = arrays.Functions();
  const float* a = arrays.Args().data();
  FFrameCall = 0;
  FFrameArgs = a;
  for (std::size_t i = 0; i < functions.size(); ++i) {
    a += ReplayedArguments(static_cast<GLFunction>(functions[i]));
    if (static_cast<GLFunction>(functions[i]) == GLFunction::EndList) {
      FFrameCall = i + 1;
      FFrameArgs = a;
    }
  }
}

// The context that holds the lists must be current here.
TraceReplay::~TraceReplay() {
  for (GLuint list : FPrevious) glDeleteLists(list, 1);
}

// Gives 0 for a name that has not been generated in the run, by which Issue recognises the delete
// of a previous run's list.
GLuint TraceReplay::Real(float recorded) const {
  const auto name = static_cast<GLuint>(recorded);
  if (name == FArrays.RecordedTerrain()) return FTerrain;
  return name < FNames.size() ? FNames[name] : 0;
}

void TraceReplay::Run() {
  // Cleared so that a delete coming before its GenLists finds 0 and takes a list from FPrevious
  // instead.
  std::fill(FNames.begin(), FNames.end(), 0);
  FMade.clear();
  std::size_t previous = 0;
  Issue(0, FArrays.Args().data(), previous);
  // Lists of the previous run that the trace did not delete go too, so that none pile up.
  for (; previous < FPrevious.size(); ++previous) glDeleteLists(FPrevious[previous], 1);
  // FPrevious now holds this run's lists for Lists(), the next run and the destructor; the old
  // names left in FMade go at the next clear().
  FPrevious.swap(FMade);
}

void TraceReplay::RunFrame(const std::function<void(GLuint recorded)>& callList) {
  // The previous run's names are the current ones: FNames keeps them until the next run.
  std::size_t previous = FPrevious.size();
  // With the index already at the end of FPrevious, an unmatched delete is skipped and takes none
  // of the lists still in use.
  Issue(FFrameCall, FFrameArgs, previous, callList);
}

// Each case must move `a` by the count that ReplayedArguments gives for its call, or the calls
// after it read the wrong arguments.
void TraceReplay::Issue(std::size_t first, const float* a, std::size_t& previous,
                        const std::function<void(GLuint)>& callList) {
  const auto functions = FArrays.Functions();
  for (std::size_t i = first; i < functions.size(); ++i) {
    const std::uint8_t f = functions[i];
    switch (static_cast<GLFunction>(f)) {
      case GLFunction::Vertex3f:
        glVertex3f(a[0], a[1], a[2]);
        a += 3;
        break;
      case GLFunction::Normal3f:
        glNormal3f(a[0], a[1], a[2]);
        a += 3;
        break;
      case GLFunction::Color3f:
        glColor3f(a[0], a[1], a[2]);
        a += 3;
        break;
      case GLFunction::Color4f:
        glColor4f(a[0], a[1], a[2], a[3]);
        a += 4;
        break;
      case GLFunction::Begin:
        glBegin(static_cast<GLenum>(a[0]));
        a += 1;
        break;
      case GLFunction::End: glEnd(); break;
      case GLFunction::Enable:
        glEnable(static_cast<GLenum>(a[0]));
        a += 1;
        break;
      case GLFunction::Disable:
        glDisable(static_cast<GLenum>(a[0]));
        a += 1;
        break;
      case GLFunction::NewList:
        glNewList(Real(a[0]), static_cast<GLenum>(a[1]));
        a += 2;
        break;
      case GLFunction::EndList: glEndList(); break;
      case GLFunction::GenLists: {
        const auto range = static_cast<GLsizei>(a[0]);
        const GLuint first = glGenLists(range);
        for (GLsizei i = 0; i < range; ++i) {
          // With a range of 3, a recorded first name of 5 and a real one of 12, entries 5 to 7
          // become 12 to 14.
          FNames[static_cast<std::size_t>(a[1]) + static_cast<std::size_t>(i)] = first + static_cast<GLuint>(i);
          FMade.push_back(first + static_cast<GLuint>(i));
        }
        a += 2;
        break;
      }
      case GLFunction::DeleteLists: {
        GLuint list = Real(a[0]);
        // Unmatched deletes take the previous lists in the order of their generation; on the first
        // run there are none, and the delete is skipped.
        if (list == 0 && previous < FPrevious.size()) list = FPrevious[previous++];
        if (list != 0) glDeleteLists(list, static_cast<GLsizei>(a[1]));
        a += 2;
        break;
      }
      case GLFunction::CallList:
        if (callList) {
          callList(static_cast<GLuint>(a[0]));
        } else {
          glCallList(Real(a[0]));
        }
        a += 1;
        break;
      case GLFunction::Clear:
        glClear(static_cast<GLbitfield>(a[0]));
        a += 1;
        break;
      case GLFunction::PushMatrix: glPushMatrix(); break;
      case GLFunction::PopMatrix: glPopMatrix(); break;
      case GLFunction::Translated:
        glTranslated(a[0], a[1], a[2]);
        a += 3;
        break;
      case GLFunction::Rotated:
        glRotated(a[0], a[1], a[2], a[3]);
        a += 4;
        break;
      case GLFunction::PolygonMode:
        glPolygonMode(static_cast<GLenum>(a[0]), static_cast<GLenum>(a[1]));
        a += 2;
        break;
      case GLFunction::LineWidth:
        glLineWidth(a[0]);
        a += 1;
        break;
      case GLFunction::PointSize:
        glPointSize(a[0]);
        a += 1;
        break;
      case GLFunction::DepthFunc:
        glDepthFunc(static_cast<GLenum>(a[0]));
        a += 1;
        break;
      case GLFunction::Flush: glFlush(); break;
      default: break;  // refused by ReplayArrays
    }
  }
}
