// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11Errors.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tk {

namespace {

// Everything the process-wide handler needs; Xlib allows only one handler per process.
struct TErrorState {
  struct TTrap {
    Display* Connection;
    std::optional<TXError>* Error;  // the trap's
  };
  // Counts the live TXErrorHandler objects: the first installs the process-wide handler and the
  // last puts Previous back.
  int Installed = 0;
  XErrorHandler Previous = nullptr;
  std::vector<TTrap> Traps;  // the open traps, innermost last
  std::optional<TXError> LastUntrapped;
  // Major opcode -> extension name, per display, asked once at start: the handler itself must
  // not send requests.
  std::map<Display*, std::map<int, std::string>> Extensions;
  std::map<Display*, std::string> Prefixes;  // what goes before an untrapped error's message
};

// Never destroyed: a backend may be torn down by an exit-time destructor that runs after this
// object's would have.
TErrorState& State() {
  static TErrorState* state = new TErrorState;
  return *state;
}

// Each query is a round trip to the server, so this runs from the constructor and never from the
// handler. The names are copied into the map before the list is freed.
std::map<int, std::string> QueryExtensionOpcodes(Display* display) {
  std::map<int, std::string> opcodes;
  int count = 0;
  char** names = XListExtensions(display, &count);
  for (int i = 0; i < count; ++i) {
    int major = 0, event = 0, error = 0;
    if (XQueryExtension(display, names[i], &major, &event, &error)) opcodes[major] = names[i];
  }
  if (names) XFreeExtensionList(names);
  return opcodes;
}

// Falls back to the number in decimal, so core request 14 gives "14", while an extension's opcode
// gives its name. Uses find, so an unknown display adds no entry.
std::string RequestName(Display* display, int major) {
  std::string key = std::to_string(major);
  auto& known = State().Extensions;
  if (auto d = known.find(display); d != known.end()) {
    if (auto e = d->second.find(major); e != d->second.end()) key = e->second;
  }
  return key;
}

std::string Describe(Display* display, const XErrorEvent& e) {
  char error[128] = {};
  XGetErrorText(display, e.error_code, error, sizeof error);
  std::string key = RequestName(display, e.request_code);
  // Major opcodes from 128 up belong to extensions, whose requests may share one opcode and differ
  // in the minor code. An extension "GLX" with minor code 3 gives the key "GLX.3"; core request 14
  // stays "14".
  if (e.request_code >= 128) {
    key += '.';
    key += std::to_string(e.minor_code);
  }
  char request[128] = {};
  XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", request, sizeof request);
  std::string name = request;
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  if (name.empty()) name = key;
  char tail[96];
  std::snprintf(tail, sizeof tail, " (request %d.%d), resource 0x%lx", e.request_code, e.minor_code, e.resourceid);
  return std::string(error) + " in " + name + tail;
}

// Searches from the innermost trap outwards for one on the same display. A trap that already holds
// an error still swallows later ones: they are neither printed nor passed to an outer trap. Xlib
// ignores the return value.
int HandleXError(Display* display, XErrorEvent* event) {
  TErrorState& state = State();
  TXError error{event->error_code, event->request_code, event->minor_code,
                event->resourceid, event->serial,       Describe(display, *event)};
  for (auto trap = state.Traps.rbegin(); trap != state.Traps.rend(); ++trap) {
    if (trap->Connection == display) {
      if (!*trap->Error) *trap->Error = std::move(error);
      return 0;
    }
  }
  const auto prefix = state.Prefixes.find(display);
  const std::string name = prefix == state.Prefixes.end() || prefix->second.empty() ? "" : prefix->second + ": ";
  std::fprintf(stderr, "%sX error: %s\n", name.c_str(), error.Text.c_str());
  state.LastUntrapped = std::move(error);
  return 0;
}

}  // namespace

TXErrorHandler::TXErrorHandler(Display* display, std::string_view programName) : FDisplay(display) {
  TErrorState& state = State();
  state.Extensions[display] = QueryExtensionOpcodes(display);
  state.Prefixes[display] = std::string(programName);
  // Only the first object saves the previous handler; a second would save HandleXError itself, and
  // the original could not be restored.
  if (state.Installed++ == 0) state.Previous = XSetErrorHandler(&HandleXError);
}

TXErrorHandler::~TXErrorHandler() {
  TErrorState& state = State();
  state.Extensions.erase(FDisplay);
  state.Prefixes.erase(FDisplay);
  if (--state.Installed == 0) XSetErrorHandler(state.Previous);
}

std::optional<TXError> TXErrorHandler::LastError() { return State().LastUntrapped; }

TXErrorTrap::TXErrorTrap(Display* display) : FDisplay(display) {
  XSync(display, False);
  // Registered after the sync, so errors of earlier requests go elsewhere. The list keeps the
  // address of FError, so the trap must stay where it is until its destructor removes the entry.
  State().Traps.push_back({display, &FError});
}

TXErrorTrap::~TXErrorTrap() {
  // Must come before the removal, while the handler can still find this trap for late errors.
  XSync(FDisplay, False);
  auto& traps = State().Traps;
  for (auto trap = traps.rbegin(); trap != traps.rend(); ++trap) {
    if (trap->Error == &FError) {
      // A reverse iterator's base() is one past its element, so the next one's base() is the
      // element itself: with traps A, B and `trap` at B, this erases B. Searching by address lets
      // traps end in any order.
      traps.erase(std::next(trap).base());
      break;
    }
  }
}

// The error is not cleared, so later calls return the same first one. The reference is valid only
// while the trap lives.
const std::optional<TXError>& TXErrorTrap::Check() {
  XSync(FDisplay, False);
  return FError;
}

}  // namespace tk
