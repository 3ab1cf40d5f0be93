// SPDX-License-Identifier: MIT
#include "support/x11test/TestDisplay.h"

#include <stdexcept>
#include <string>

#include "toolkit/x11/X11Errors.h"

namespace x11test {

// Opens the connection DISPLAY names and keeps an error handler on it for as long as it is open.
TestDisplay::TestDisplay() : FDisplay(XOpenDisplay(nullptr)) {
  if (!FDisplay) throw std::runtime_error("cannot open display \"" + std::string(XDisplayName(nullptr)) + "\"");
  FErrors = std::make_unique<tk::TXErrorHandler>(FDisplay);
}

TestDisplay::~TestDisplay() {
  // The round trip brings in errors from the last requests while the handler is still there; the
  // handler then goes before the connection it was made for.
  XSync(FDisplay, False);
  FErrors.reset();
  XCloseDisplay(FDisplay);
}

Window TestDisplay::Root() const { return DefaultRootWindow(FDisplay); }
int TestDisplay::ScreenWidth() const { return DisplayWidth(FDisplay, DefaultScreen(FDisplay)); }
int TestDisplay::ScreenHeight() const { return DisplayHeight(FDisplay, DefaultScreen(FDisplay)); }

}  // namespace x11test
