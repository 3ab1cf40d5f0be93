// SPDX-License-Identifier: MIT
// Losing the connection to the X server. Xlib's own handler calls exit() from inside the
// library, so static destructors and exit handlers run against a dead connection. Ours writes
// one line to standard error and ends the process at once with a failure status: nothing can
// be drawn or closed on a server that is gone, and the user's shell sees the failure.
#pragma once

#include <X11/Xlib.h>

#include <string_view>

namespace tk {

inline constexpr int kConnectionLostStatus = 1;

// Installs the handler for the life of the object (one per process at a time is enough: it
// serves every display); restores the previous one afterwards. `programName` prefixes the line.
class TXConnectionLossHandler {
 public:
  explicit TXConnectionLossHandler(std::string_view programName);
  ~TXConnectionLossHandler();
  TXConnectionLossHandler(const TXConnectionLossHandler&) = delete;
  TXConnectionLossHandler& operator=(const TXConnectionLossHandler&) = delete;
};

// Writes "<program>: lost the connection to the X server "<name>" (<why>)" and ends the
// process with kConnectionLostStatus, running no destructor or exit handler.
[[noreturn]] void ConnectionLost(Display* display, std::string_view why);

// Waits up to `timeoutMs` (-1: without limit) for input on the connection; a failed poll or a
// broken connection ends the program as above. Returns whether input is there.
bool PollConnection(Display* display, int timeoutMs);

}  // namespace tk
