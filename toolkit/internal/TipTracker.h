// SPDX-License-Identifier: MIT
// The tip window's state and the hints of controls (the rules are in toolkit/Tip.h): the input
// router tells it where the pointer is and when something is pressed; it waits out the pause
// on a timer of its own and asks the backend to show or hide the tip. Toolkit internal; the
// application owns the one instance.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"

namespace tk {

class TApplication;
class TControl;
class TObject;
class TTimer;
class TWinControl;

class TTipTracker {
 public:
  explicit TTipTracker(TApplication& application);
  ~TTipTracker();
  TTipTracker(const TTipTracker&) = delete;
  TTipTracker& operator=(const TTipTracker&) = delete;

  // The pointer is over `under` (null: over none of our controls), at `point` in the client
  // coordinates of the form `form`, with the mouse buttons of `shift` held.
  void PointerAt(TControl* under, TWinControl* form, TPoint point, TShiftState shift);
  void PointerLeft();  // for a window that is not ours
  void Pressed();      // a mouse button, the wheel or a key

  void Show(std::string_view utf8, TNativeWindow window, TPoint point);  // the program's own tip
  void Hide();
  bool Showing() const { return FShowing; }

  void ControlDestroyed(TControl* control);

 private:
  void PauseElapsed(TObject* sender);
  void RestartPause();
  void StopPause();

  TApplication& FApplication;
  std::unique_ptr<TTimer> FPause;  // made on first use, with the application's clock running
  std::string FHint;               // the hint under the pointer; empty for none
  TWinControl* FForm = nullptr;    // where the pointer is, for placing the hint's tip
  TPoint FPoint;
  bool FSuppressed = false;  // pressed on this hint: it waits until the pointer leaves it
  bool FHintShown = false;   // the tip shows FHint
  bool FShowing = false;     // the tip shows, whoever asked for it
};

}  // namespace tk
