// SPDX-License-Identifier: MIT
// Makes pairs of pictures behave as buttons: lights a button while the pointer is over it (by
// swapping which picture of the pair is visible), notices that the pointer has left by holding
// the mouse capture for the lit picture, and turns a click, or a press that is held, into
// action ids for an IButtonActionProcessor. Runs only from the handlers it installs on the
// pictures and from its repeat timer.
#pragma once

#include <memory>
#include <vector>

#include "controls/ButtonInfo.h"
#include "controls/IButtonActionProcessor.h"
#include "toolkit/Types.h"

namespace tk {
class TObject;
class TTimer;
}  // namespace tk

class ButtonManager {
 public:
  static constexpr unsigned kRepeatIntervalMs = 30;

  // Takes ownership of `processor`, which may be null (a firing button then calls its normal
  // picture's own click handler).
  explicit ButtonManager(IButtonActionProcessor* processor);
  // Deletes the records (first to last), the processor, the record list and the timer, in that
  // order. Handlers, cursors and the capture are left as they are: the manager must outlive
  // every event its pictures and timer can raise.
  ~ButtonManager();
  ButtonManager(const ButtonManager&) = delete;
  ButtonManager& operator=(const ButtonManager&) = delete;

  void AddButton(tk::TImage* normal, tk::TImage* active, int actionId, bool repeat);
  void AddButton(tk::TImage* normal, tk::TImage* active, tk::TControl* linked, int actionId, bool repeat);

  // The handlers AddButton installs.
  void ButtonMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
  void ButtonMouseDown(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
  void ButtonMouseUp(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
  void ButtonClick(tk::TObject* Sender);
  void RepeatTimerTick(tk::TObject* Sender);

  // State, for those who watch the manager work (tests).
  tk::TImage* Current() const { return FCurrent; }
  tk::TImage* Pressed() const { return FPressed; }
  const tk::TTimer* Timer() const { return FTimer.get(); }
  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  const ButtonInfo& Button(int index) const { return *FButtons[static_cast<std::size_t>(index)]; }

  // The index of the first record whose active picture is `control`, else of the first whose
  // normal picture is, else -1. Null is never found.
  int FindButton(const tk::TObject* control) const;

 private:
  tk::TImage* Highlight(const tk::TObject* control);
  tk::TImage* Unhighlight(const tk::TObject* control);
  void Hover(const tk::TObject* control);
  void Fire(tk::TObject* control);
  void UnhighlightCurrent();

  std::unique_ptr<IButtonActionProcessor> FProcessor;
  std::vector<std::unique_ptr<ButtonInfo>> FButtons;
  tk::TImage* FCurrent = nullptr;
  std::unique_ptr<tk::TTimer> FTimer;  // exists once a repeat button is registered
  tk::TImage* FPressed = nullptr;
};
