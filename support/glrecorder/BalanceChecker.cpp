// SPDX-License-Identifier: MIT
#include "support/glrecorder/BalanceChecker.h"

namespace glrec {

namespace {

// Calls GL accepts between glBegin and glEnd.
bool AllowedInPrimitive(GLFunction f) {
  // Begin is absent, which is how a nested glBegin gets caught. A new GLFunction counts as misuse
  // inside a primitive until it is listed here.
  switch (f) {
    case GLFunction::End:
    case GLFunction::Vertex3f:
    case GLFunction::Normal3f:
    case GLFunction::Color3f:
    case GLFunction::Color4f:
    case GLFunction::Materialf:
    case GLFunction::Materialfv:
    case GLFunction::CallList: return true;
    default: return false;
  }
}

}  // namespace

void BalanceChecker::Misuse(const GLCall& call, const char* why) {
  // Only the first misuse is kept, since later ones may merely follow from it.
  if (FProblem.empty()) FProblem = Text(call) + ": " + why;
}

void BalanceChecker::Call(const GLCall& call) {
  // Must run before the switch, which changes the state this call is judged against.
  if (FInPrimitive && !AllowedInPrimitive(call.Function)) Misuse(call, "inside glBegin");
  const auto name = [&](std::size_t i) { return static_cast<GLuint>(call.Args[i]); };
  switch (call.Function) {
    case GLFunction::Begin: FInPrimitive = true; break;
    case GLFunction::End:
      if (!FInPrimitive) Misuse(call, "without glBegin");
      // The state is reset after a misuse too, so the calls that follow are judged afresh.
      FInPrimitive = false;
      break;
    case GLFunction::Vertex3f:
      if (!FInPrimitive) Misuse(call, "outside glBegin");
      break;
    case GLFunction::NewList:
      if (FCompiling) Misuse(call, "inside glNewList");
      if (name(0) == 0) Misuse(call, "list name 0");
      FCompiling = true;
      break;
    case GLFunction::EndList:
      if (!FCompiling) Misuse(call, "without glNewList");
      FCompiling = false;
      break;
    case GLFunction::GenLists:
      if (name(1) != 0) {  // a name is handed out only for a positive range
        // Args[1] is the first name returned: a range of 3 that returned 5 adds 5, 6 and 7.
        for (GLuint i = 0; i < name(0); ++i) FLive.insert(name(1) + i);
      }
      break;
    case GLFunction::DeleteLists:
      if (call.Args[1] > 0) {
        // Worked out in double because the sum can pass the largest GLuint: 4294967290 with a
        // range of 10 ends at 4294967299, and everything from the first name up is erased. For 5
        // with a range of 3, last is 7 and names 5 to 7 go.
        const double last = call.Args[0] + call.Args[1] - 1;
        FLive.erase(FLive.lower_bound(name(0)), last >= 4294967295.0 ? FLive.end() : FLive.upper_bound(GLuint(last)));
      }
      break;
    default: break;
  }
}

std::string BalanceChecker::Problem() const {
  // A recorded misuse outranks brackets that are still open, and an open primitive is named before
  // an open list.
  if (!FProblem.empty()) return FProblem;
  if (FInPrimitive) return "glBegin left open";
  if (FCompiling) return "glNewList left open";
  return {};
}

}  // namespace glrec
