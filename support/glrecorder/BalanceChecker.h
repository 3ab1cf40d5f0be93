// SPDX-License-Identifier: MIT
// A GL sink that checks the call stream keeps GL's brackets: no glBegin inside glBegin, no
// list commands inside a primitive, glEnd and glEndList only when open; and that tracks which
// glGenLists names are still alive.
#pragma once

#include <GL/gl.h>

#include <set>
#include <string>

#include "support/glrecorder/GLSink.h"

namespace glrec {

class BalanceChecker : public ISink {
 public:
  void Call(const GLCall& call) override;

  // No misuse seen, and neither a primitive nor a list is open now.
  bool Balanced() const { return FProblem.empty() && !FInPrimitive && !FCompiling; }
  // The first misuse seen (with the call's text), or what is still open; empty when balanced.
  std::string Problem() const;
  // Names handed out by glGenLists and not deleted since.
  const std::set<GLuint>& LiveLists() const { return FLive; }

 private:
  void Misuse(const GLCall& call, const char* why);

  bool FInPrimitive = false;
  bool FCompiling = false;
  std::string FProblem;
  std::set<GLuint> FLive;
};

}  // namespace glrec
