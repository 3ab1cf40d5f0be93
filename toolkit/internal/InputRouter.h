// SPDX-License-Identifier: MIT
// The core's receiver of backend reports: it finds the control each report is for (through the
// window registry, the mouse capture and hit testing), synthesises the primary button's clicks
// and double-clicks, folds the keyboard's repeats, keeps the native cursor up to date and tells
// the tip tracker where the pointer is. It reaches controls only through
// IInputTarget and their public members. Toolkit internal; the application owns the one instance.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {

class TApplication;
class TControl;
class TForm;
class TTipTracker;
class TWinControl;
class TWindowRegistry;

class TInputRouter {
 public:
  TInputRouter(TApplication& application, TWindowRegistry& windows, TTipTracker& tips)
      : FApplication(application), FWindows(windows), FTips(tips) {}
  TInputRouter(const TInputRouter&) = delete;
  TInputRouter& operator=(const TInputRouter&) = delete;

  void SetCapture(TControl* control);  // releases any capture first; null only releases
  TControl* Capture() const { return FCapture; }
  void ReleaseCapture();

  void MouseMove(TNativeWindow window, int x, int y, TShiftState shift);
  void MouseButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                   std::int64_t timeMs);
  void MouseWheel(TNativeWindow window, int notches, int x, int y, TShiftState shift);
  void MouseLeave(TNativeWindow window);
  void Key(TNativeWindow window, TKey key, bool down, TShiftState shift);
  void Focus(TNativeWindow window, bool focused);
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
    TControl* Under = nullptr;    // the topmost visible control under the pointer, capture aside
    TPoint Point;                 // in the control's coordinates
    TWinControl* Form = nullptr;  // the form under the pointer, where the report came from
    TPoint FormPoint;             // the pointer in that form's client coordinates
    TPoint ScreenPoint;           // and on the screen, as far as the core knows it
  };
  TTarget Route(TNativeWindow window, int x, int y);
  void DispatchButton(TNativeWindow window, TMouseButton button, bool down, int x, int y, TShiftState shift,
                      std::int64_t timeMs);
  void UpdateCursor(const TTarget& target);
  TForm* FormOf(TNativeWindow window) const;
  void ReleaseKeys();  // an up for every key held, to the form that had them

  TApplication& FApplication;
  TWindowRegistry& FWindows;
  TTipTracker& FTips;
  TControl* FCapture = nullptr;
  TNativeWindow FGrabbed = 0;
  TControl* FDispatching = nullptr;  // cleared when the control an event is for is destroyed
  TControl* FPressed = nullptr;      // the control a primary press began on; its release may click
  bool FPressIsDouble = false;
  TControl* FLastPress = nullptr;  // the previous primary press, for double-clicks
  std::int64_t FLastPressMs = 0;
  TPoint FLastPressPoint;  // on the screen
  bool FLastPressWasDouble = false;
  std::vector<TKey> FKeysDown;  // in the order pressed
  TForm* FKeyForm = nullptr;    // the form the held keys went to; cleared when destroyed
};

}  // namespace tk
