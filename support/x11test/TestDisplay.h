// SPDX-License-Identifier: MIT
// A test's own connection to the X server under test, apart from the program's: X errors
// caused by the test's requests are recorded, never fatal.
#pragma once

#include <X11/Xlib.h>

#include <memory>

namespace tk {
class TXErrorHandler;
}

namespace x11test {

class TestDisplay {
 public:
  TestDisplay();  // throws std::runtime_error naming $DISPLAY when there is no server
  ~TestDisplay();
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  Display* Get() const { return FDisplay; }
  operator Display*() const { return FDisplay; }
  Window Root() const;
  int ScreenWidth() const;
  int ScreenHeight() const;

 private:
  Display* FDisplay;
  std::unique_ptr<tk::TXErrorHandler> FErrors;
};

}  // namespace x11test
