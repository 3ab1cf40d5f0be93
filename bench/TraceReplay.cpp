// SPDX-License-Identifier: MIT
#include "bench/TraceReplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using glrec::GLFunction;

namespace {

// Recorded list names index a table; a trace with wilder names is not one of ours.
constexpr double kMaxListName = 1 << 20;

// How many arguments Run reads for each call it issues; -1 for a call it does not issue.
int ReplayedArguments(GLFunction f) {
  switch (f) {
    case GLFunction::End:
    case GLFunction::EndList:
    case GLFunction::PushMatrix:
    case GLFunction::PopMatrix:
    case GLFunction::Flush: return 0;
    case GLFunction::Begin:
    case GLFunction::Enable:
    case GLFunction::Disable:
    case GLFunction::CallList:
    case GLFunction::Clear:
    case GLFunction::LineWidth:
    case GLFunction::PointSize:
    case GLFunction::DepthFunc: return 1;
    case GLFunction::NewList:
    case GLFunction::GenLists:
    case GLFunction::DeleteLists:
    case GLFunction::PolygonMode: return 2;
    case GLFunction::Vertex3f:
    case GLFunction::Normal3f:
    case GLFunction::Color3f:
    case GLFunction::Translated: return 3;
    case GLFunction::Color4f:
    case GLFunction::Rotated: return 4;
    default: return -1;
  }
}

}  // namespace

TraceReplay::TraceReplay(const GLTrace& trace, GLuint terrainList)
    : FRecordedTerrain(trace.TerrainList), FTerrain(terrainList) {
  double maxName = trace.TerrainList;
  for (const glrec::GLCall& call : trace.Calls) {
    if (ReplayedArguments(call.Function) != call.Argc) {
      throw std::runtime_error("the replay does not issue " + glrec::Text(call));
    }
    FFunctions.push_back(static_cast<std::uint8_t>(call.Function));
    for (std::uint8_t a = 0; a < call.Argc; ++a) FArgs.push_back(static_cast<float>(call.Args[a]));
    if (call.Function == GLFunction::GenLists) maxName = std::max(maxName, call.Args[1] + call.Args[0]);
  }
  if (maxName > kMaxListName) throw std::runtime_error("the trace names lists beyond " + std::to_string(kMaxListName));
  FNames.assign(static_cast<std::size_t>(maxName) + 1, 0);
}

TraceReplay::~TraceReplay() {
  for (GLuint list : FPrevious) glDeleteLists(list, 1);
}

GLuint TraceReplay::Real(float recorded) const {
  const auto name = static_cast<GLuint>(recorded);
  if (name == FRecordedTerrain) return FTerrain;
  return name < FNames.size() ? FNames[name] : 0;
}

void TraceReplay::Run() {
  std::fill(FNames.begin(), FNames.end(), 0);
  FMade.clear();
  std::size_t previous = 0;
  const float* a = FArgs.data();
  for (const std::uint8_t f : FFunctions) {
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
          FNames[static_cast<std::size_t>(a[1]) + static_cast<std::size_t>(i)] = first + static_cast<GLuint>(i);
          FMade.push_back(first + static_cast<GLuint>(i));
        }
        a += 2;
        break;
      }
      case GLFunction::DeleteLists: {
        GLuint list = Real(a[0]);
        if (list == 0 && previous < FPrevious.size()) list = FPrevious[previous++];
        if (list != 0) glDeleteLists(list, static_cast<GLsizei>(a[1]));
        a += 2;
        break;
      }
      case GLFunction::CallList:
        glCallList(Real(a[0]));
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
      default: break;  // refused by the constructor
    }
  }
  // Lists of the previous run that the trace did not delete go too, so that none pile up.
  for (; previous < FPrevious.size(); ++previous) glDeleteLists(FPrevious[previous], 1);
  FPrevious.swap(FMade);
}
