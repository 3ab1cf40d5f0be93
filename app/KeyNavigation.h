// SPDX-License-Identifier: MIT
// The keyboard drives the view as the toolbar does, through the same action processor: a key's
// action once at its press, then once per tick of a 30 ms timer (the pad's own interval) for as
// long as it is held; the reset acts once per press. The newest key held is the one that
// repeats. Escape and Ctrl+Q close the window.
#pragma once

#include <memory>

#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {
class TForm;
class TObject;
class TTimer;
}  // namespace tk

class IButtonActionProcessor;

class KeyNavigation {
 public:
  // Installs its handlers on `form`; `processor` turns action ids into view changes. It must
  // outlive neither.
  KeyNavigation(tk::TForm& form, IButtonActionProcessor& processor);
  ~KeyNavigation();
  KeyNavigation(const KeyNavigation&) = delete;
  KeyNavigation& operator=(const KeyNavigation&) = delete;

  void FormKeyDown(tk::TObject* Sender, tk::TKey Key, tk::TShiftState Shift);
  void FormKeyUp(tk::TObject* Sender, tk::TKey Key, tk::TShiftState Shift);
  void RepeatTimerTick(tk::TObject* Sender);

  const tk::TTimer& Timer() const { return *FTimer; }

 private:
  tk::TForm& FForm;
  IButtonActionProcessor& FProcessor;
  std::unique_ptr<tk::TTimer> FTimer;
  tk::TKey FHeld = 0;  // the key that repeats
  int FAction = 0;     // and its action
};
