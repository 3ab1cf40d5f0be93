// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11ConnectionLoss.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tk {

namespace {

// Set once while the handler is installed; read by the handler, which may run at any point.
std::string* gProgramName = nullptr;
XIOErrorHandler gPrevious = nullptr;
int gInstalled = 0;

int HandleIOError(Display* display) {
  // Xlib leaves errno as the failed read or write left it; EOF reads leave it 0.
  const int error = errno;
  ConnectionLost(display, error != 0 && error != EAGAIN ? std::strerror(error) : "the server closed it");
}

}  // namespace

TXConnectionLossHandler::TXConnectionLossHandler(std::string_view programName) {
  if (gInstalled++ != 0) return;
  gProgramName = new std::string(programName);
  gPrevious = XSetIOErrorHandler(&HandleIOError);
}

TXConnectionLossHandler::~TXConnectionLossHandler() {
  if (--gInstalled != 0) return;
  XSetIOErrorHandler(gPrevious);
  delete gProgramName;
  gProgramName = nullptr;
}

void ConnectionLost(Display* display, std::string_view why) {
  std::string line;
  if (gProgramName && !gProgramName->empty()) line = *gProgramName + ": ";
  line += "lost the connection to the X server \"";
  line += display ? DisplayString(display) : "";
  line += "\" (";
  line += why;
  line += ")\n";
  // One write, so that the line stays whole beside other output; nothing else to do if it fails.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  _exit(kConnectionLostStatus);
}

bool PollConnection(Display* display, int timeoutMs) {
  pollfd p{ConnectionNumber(display), POLLIN, 0};
  const int ready = poll(&p, 1, timeoutMs);
  if (ready < 0) {
    if (errno == EINTR) return false;
    ConnectionLost(display, std::string("poll: ") + std::strerror(errno));
  }
  if (ready > 0 && (p.revents & POLLNVAL)) ConnectionLost(display, "poll: not an open connection");
  if (ready > 0 && (p.revents & (POLLERR | POLLHUP))) ConnectionLost(display, "poll: the connection broke");
  return ready > 0;
}

}  // namespace tk
