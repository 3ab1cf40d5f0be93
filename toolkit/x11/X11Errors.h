// SPDX-License-Identifier: MIT
// X protocol errors: Xlib's default handler ends the program on the first one. Ours records
// each error with the request that failed and lets the program go on; a trap collects the
// errors of a few requests whose failure the caller handles itself.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// One X protocol error and the request that caused it.
struct TXError {
  int ErrorCode = 0;
  int RequestCode = 0;  // the major opcode of the failed request
  int MinorCode = 0;    // an extension's own request number
  unsigned long ResourceId = 0;
  unsigned long Serial = 0;
  std::string Text;  // e.g. "BadWindow (invalid Window parameter) in X_GetGeometry (request 14.0), resource 0x2a"
};

// Installs the handler for the life of the object; restores the previous one afterwards.
// Errors outside a trap are written to standard error, after "<programName>: " when a name is
// given, and kept as LastError().
class TXErrorHandler {
 public:
  explicit TXErrorHandler(Display* display, std::string_view programName = {});
  ~TXErrorHandler();
  TXErrorHandler(const TXErrorHandler&) = delete;
  TXErrorHandler& operator=(const TXErrorHandler&) = delete;

  // The most recent error that no trap caught, on any display.
  static std::optional<TXError> LastError();

 private:
  Display* FDisplay;
};

// Collects the errors of the requests made on `display` during its life instead of reporting
// them. Traps nest; the innermost one of the display gets the error.
class TXErrorTrap {
 public:
  explicit TXErrorTrap(Display* display);  // syncs first, so earlier errors are not counted
  ~TXErrorTrap();                          // syncs, so no error of ours arrives after it
  TXErrorTrap(const TXErrorTrap&) = delete;
  TXErrorTrap& operator=(const TXErrorTrap&) = delete;

  // Syncs and returns the first error caught so far, if any.
  const std::optional<TXError>& Check();

 private:
  Display* FDisplay;
  std::optional<TXError> FError;  // where the handler puts the first error
};

}  // namespace tk
