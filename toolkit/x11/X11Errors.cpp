// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11Errors.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace tk {

namespace {

// Everything the process-wide handler needs; Xlib allows only one handler per process.
struct TErrorState {
  int Installed = 0;
  XErrorHandler Previous = nullptr;
  TXErrorTrap* Innermost = nullptr;
  std::optional<TXError> LastUntrapped;
  // Major opcode -> extension name, per display, asked once at start: the handler itself must
  // not send requests.
  std::map<Display*, std::map<int, std::string>> Extensions;
};

// Never destroyed: a backend may be torn down by an exit-time destructor that runs after this
// object's would have.
TErrorState& State() {
  static TErrorState* state = new TErrorState;
  return *state;
}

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

}  // namespace

int HandleXError(Display* display, XErrorEvent* event) {
  TXError error{event->error_code, event->request_code, event->minor_code,
                event->resourceid, event->serial,       Describe(display, *event)};
  for (TXErrorTrap* trap = State().Innermost; trap; trap = trap->FOuter) {
    if (trap->FDisplay == display) {
      if (!trap->FError) trap->FError = std::move(error);
      return 0;
    }
  }
  std::fprintf(stderr, "relief3d: X error: %s\n", error.Text.c_str());
  State().LastUntrapped = std::move(error);
  return 0;
}

TXErrorHandler::TXErrorHandler(Display* display) : FDisplay(display) {
  TErrorState& state = State();
  state.Extensions[display] = QueryExtensionOpcodes(display);
  if (state.Installed++ == 0) state.Previous = XSetErrorHandler(&HandleXError);
}

TXErrorHandler::~TXErrorHandler() {
  TErrorState& state = State();
  state.Extensions.erase(FDisplay);
  if (--state.Installed == 0) XSetErrorHandler(state.Previous);
}

std::optional<TXError> TXErrorHandler::LastError() { return State().LastUntrapped; }

TXErrorTrap::TXErrorTrap(Display* display) : FDisplay(display), FOuter(State().Innermost) {
  XSync(display, False);
  State().Innermost = this;
}

TXErrorTrap::~TXErrorTrap() {
  XSync(FDisplay, False);
  State().Innermost = FOuter;
}

const std::optional<TXError>& TXErrorTrap::Check() {
  XSync(FDisplay, False);
  return FError;
}

}  // namespace tk
