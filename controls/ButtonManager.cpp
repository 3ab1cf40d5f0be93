// SPDX-License-Identifier: MIT
#include "controls/ButtonManager.h"

#include "toolkit/Capture.h"
#include "toolkit/Image.h"
#include "toolkit/Timer.h"

using namespace tk;

namespace {

// Whether (x, y) lies on the control, tested against its size at this moment: the right and
// bottom edge lines are outside.
bool Inside(const TObject* sender, int x, int y) {
  const auto* control = dynamic_cast<const TControl*>(sender);
  return control && x >= 0 && x <= control->Width() - 1 && y >= 0 && y <= control->Height() - 1;
}

}  // namespace

ButtonManager::ButtonManager(IButtonActionProcessor* processor) : FProcessor(processor) {}

ButtonManager::~ButtonManager() {
  for (auto& record : FButtons) record.reset();
  FProcessor.reset();
  std::vector<std::unique_ptr<ButtonInfo>>().swap(FButtons);
  FTimer.reset();
}

void ButtonManager::AddButton(TImage* normal, TImage* active, int actionId, bool repeat) {
  AddButton(normal, active, nullptr, actionId, repeat);
}

void ButtonManager::AddButton(TImage* normal, TImage* active, TControl* linked, int actionId, bool repeat) {
  auto record = std::make_unique<ButtonInfo>();
  record->Active = active;
  record->Normal = normal;
  record->Linked = linked;
  record->Enabled = true;
  record->Repeat = repeat;
  record->ActionId = actionId;
  FButtons.push_back(std::move(record));

  normal->SetCursor(crHandPoint);
  normal->OnMouseMove = TMouseMoveEvent(this, &ButtonManager::ButtonMouseMove);
  active->SetCursor(crHandPoint);
  if (repeat) {
    if (!FTimer) {
      FTimer = std::make_unique<TTimer>(nullptr);
      FTimer->SetEnabled(false);
      FTimer->SetInterval(kRepeatIntervalMs);
      FTimer->OnTimer = TNotifyEvent(this, &ButtonManager::RepeatTimerTick);
    }
    active->OnMouseDown = TMouseEvent(this, &ButtonManager::ButtonMouseDown);
    active->OnMouseUp = TMouseEvent(this, &ButtonManager::ButtonMouseUp);
  } else {
    active->OnClick = TNotifyEvent(this, &ButtonManager::ButtonClick);
    // The second release of a double-click ends the toolkit's capture and raises no click; the
    // release must still un-light the button, or it stays lit with nobody holding the capture.
    active->OnMouseUp = TMouseEvent(this, &ButtonManager::ButtonMouseUp);
  }
  active->OnMouseMove = TMouseMoveEvent(this, &ButtonManager::ButtonMouseMove);
  if (linked) linked->OnMouseMove = nullptr;
}

int ButtonManager::FindButton(const TObject* control) const {
  if (!control) return -1;
  for (std::size_t i = 0; i < FButtons.size(); ++i) {
    if (FButtons[i]->Active == control) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < FButtons.size(); ++i) {
    if (FButtons[i]->Normal == control) return static_cast<int>(i);
  }
  return -1;
}

TImage* ButtonManager::Highlight(const TObject* control) {
  const int index = FindButton(control);
  if (index < 0) return nullptr;
  ButtonInfo& record = *FButtons[static_cast<std::size_t>(index)];
  record.Normal->SetVisible(false);
  record.Active->SetVisible(true);
  return record.Active;
}

TImage* ButtonManager::Unhighlight(const TObject* control) {
  const int index = FindButton(control);
  if (index < 0) return nullptr;
  ButtonInfo& record = *FButtons[static_cast<std::size_t>(index)];
  record.Active->SetVisible(false);
  record.Normal->SetVisible(true);
  return record.Normal;
}

void ButtonManager::Hover(const TObject* control) {
  if (control == FCurrent) return;  // the lit picture reporting moves within itself
  const int index = FindButton(control);
  if (index < 0) return;
  if (!FButtons[static_cast<std::size_t>(index)]->Enabled) return;
  FCurrent = Highlight(control);
  SetCaptureControl(FCurrent);
}

void ButtonManager::Fire(TObject* control) {
  const int index = FindButton(control);
  if (index < 0) return;
  const ButtonInfo& record = *FButtons[static_cast<std::size_t>(index)];
  // Held again for the active picture, so that the next move, lit or not, reports here.
  SetCaptureControl(record.Active);
  if (FProcessor) {
    FProcessor->ProcessAction(record.ActionId);
    UnhighlightCurrent();
  } else if (record.Normal->OnClick) {
    record.Normal->OnClick(control);
    UnhighlightCurrent();
  }
}

void ButtonManager::UnhighlightCurrent() {
  Unhighlight(FCurrent);
  FCurrent = nullptr;
}

void ButtonManager::ButtonMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  if (Inside(Sender, X, Y)) {
    Hover(Sender);
    return;
  }
  ReleaseCapture();
  Unhighlight(Sender);
  if (FTimer) {
    FTimer->SetEnabled(false);
    FPressed = nullptr;
  }
}

void ButtonManager::ButtonMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
  // The first action comes with the first tick, one interval from now.
  FTimer->SetEnabled(true);
  FPressed = dynamic_cast<TImage*>(Sender);
}

void ButtonManager::ButtonMouseUp(TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
  // A click button still holding the capture has clicked (Fire took it again) or was released
  // with another mouse button: it stays as it is. Only a release that ended the capture without
  // a click leaves a lit button for nobody to un-light.
  const int index = FindButton(Sender);
  if (index >= 0 && !FButtons[static_cast<std::size_t>(index)]->Repeat && GetCaptureControl() == Sender) return;
  if (FTimer) {
    FTimer->SetEnabled(false);
    FPressed = nullptr;
  }
  if (Inside(Sender, X, Y)) {
    UnhighlightCurrent();
  } else {
    ReleaseCapture();
    Unhighlight(Sender);
  }
}

void ButtonManager::ButtonClick(TObject* Sender) { Fire(Sender); }

void ButtonManager::RepeatTimerTick(TObject*) { Fire(FPressed); }
