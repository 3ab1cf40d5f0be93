// SPDX-License-Identifier: MIT
// The core's receiver of backend reports: it finds the control each report is for (through the
// window registry, the mouse capture and hit testing), synthesises the primary button's clicks
// and double-clicks and keeps the native cursor up to date. It reaches controls only through
// IInputTarget and their public members. Toolkit internal; the application owns the one instance.
#pragma once

#include <cstdint>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"

namespace tk {

class TApplication;
class TControl;
class TWinControl;
class TWindowRegistry;

class TInputRouter {
 public:
  TInputRouter(TApplication& application, TWindowRegistry& windows) : FApplication(application), FWindows(windows) {}
  TInputRouter(const TInputRouter&) = delete;
  TInputRouter& operator=(const TInputRouter&) = delete;

  void SetCapture(TControl* control);  // releases any capture first; null only releases
  TControl* Capture() const { return FCapture; }
  void ReleaseCapture();

  void MouseMove(TNativeWindow window, int x, int y, TShiftState shift);
  void MouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                   std::int64_t timeMs);
  void Expose(TNativeWindow window, const TRect& area);
  void Resized(TNativeWindow window, int clientWidth, int clientHeight);
  void CloseRequest(TNativeWindow window);

  void ControlDestroyed(TControl* control);    // forgets every reference to it
  void WindowDestroyed(TNativeWindow window);  // a grab on it ends

  static constexpr std::int64_t kDoubleClickMs = 500;
  static constexpr int kDoubleClickDistance = 4;

 private:
  // Where a report lands: the capturing control or the topmost visible control under the
  // pointer, and the point in that control's coordinates.
  struct TTarget {
    TControl* Control = nullptr;
    TPoint Point;                 // in the control's coordinates
    TWinControl* Form = nullptr;  // the form under the pointer, where the report came from
    TPoint FormPoint;             // the pointer in that form's client coordinates
    TPoint ScreenPoint;           // and on the screen, as far as the core knows it
  };
  TTarget Route(TNativeWindow window, int x, int y);
  void UpdateCursor(const TTarget& target);

  TApplication& FApplication;
  TWindowRegistry& FWindows;
  TControl* FCapture = nullptr;
  TNativeWindow FGrabbed = 0;
  TControl* FDispatching = nullptr;  // cleared when the control an event is for is destroyed
  TControl* FPressed = nullptr;      // the control a primary press began on; its release may click
  bool FPressIsDouble = false;
  TControl* FLastPress = nullptr;  // the previous primary press, for double-clicks
  std::int64_t FLastPressMs = 0;
  TPoint FLastPressPoint;  // on the screen
  bool FLastPressWasDouble = false;
};

}  // namespace tk
