// SPDX-License-Identifier: MIT
// Where the stub GL entry points send their calls, and the stub's one piece of GL state.
#pragma once

#include <GL/gl.h>

#include "support/glrecorder/GLCall.h"

namespace glrec {

// Receives every GL call made while installed.
class ISink {
 public:
  virtual ~ISink() = default;
  virtual void Call(const GLCall& call) = 0;
};

namespace detail {
inline ISink* Sink = nullptr;  // null: calls cost a test and a branch, and go nowhere
inline GLuint NextListName = 1;
}  // namespace detail

inline ISink* CurrentSink() { return detail::Sink; }
inline void SetSink(ISink* sink) { detail::Sink = sink; }

// The name the next glGenLists(n) hands out (then n more up); 0 makes glGenLists fail with 0,
// as a driver out of names does.
inline void SetNextListName(GLuint name) { detail::NextListName = name; }

// Installs a sink (null for none) for a scope and starts list names again from 1; restores the
// previous sink when it ends.
class ScopedSink {
 public:
  explicit ScopedSink(ISink* sink) : FPrevious(CurrentSink()) {
    SetSink(sink);
    SetNextListName(1);
  }
  ~ScopedSink() { SetSink(FPrevious); }
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  ISink* FPrevious;
};

}  // namespace glrec
