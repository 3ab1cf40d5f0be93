// SPDX-License-Identifier: MIT
#include "app/KeyNavigation.h"

#include "app/NavigationActions.h"
#include "app/NavigationKeys.h"
#include "controls/ButtonManager.h"
#include "controls/IButtonActionProcessor.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

using namespace tk;

KeyNavigation::KeyNavigation(TForm& form, IButtonActionProcessor& processor) : FForm(form), FProcessor(processor) {
  FTimer = std::make_unique<TTimer>(nullptr);
  FTimer->SetEnabled(false);
  FTimer->SetInterval(ButtonManager::kRepeatIntervalMs);
  FTimer->OnTimer = TNotifyEvent(this, &KeyNavigation::RepeatTimerTick);
  form.OnKeyDown = TKeyEvent(this, &KeyNavigation::FormKeyDown);
  form.OnKeyUp = TKeyEvent(this, &KeyNavigation::FormKeyUp);
}

KeyNavigation::~KeyNavigation() = default;

void KeyNavigation::FormKeyDown(TObject*, TKey Key, TShiftState Shift) {
  // Tested before the navigation keys; the timer is stopped first so that a key still held does
  // not go on changing the view once closing is asked for.
  if (KeyClosesWindow(Key, Shift)) {
    FTimer->SetEnabled(false);
    FForm.Close();
    return;
  }
  const auto action = ActionForKey(Key, Shift);
  if (!action) return;
  // A key without an action has returned above and leaves a running repeat alone. From here the
  // older key's repeat ends, even for the reset, which leaves FHeld at 0.
  FTimer->SetEnabled(false);
  FHeld = 0;
  FProcessor.ProcessAction(*action);
  if (*action == kActionReset) return;  // acts once per press, as its button does per click
  FHeld = Key;
  FAction = *action;
  FTimer->SetEnabled(true);  // the next action one interval from now
}

void KeyNavigation::FormKeyUp(TObject*, TKey Key, TShiftState) {
  // With Up held and then Left pressed, releasing Up changes nothing; releasing Left stops the
  // repeat, and Up does not take over again.
  if (Key != FHeld) return;
  FTimer->SetEnabled(false);
  FHeld = 0;
}

void KeyNavigation::RepeatTimerTick(TObject*) {
  if (FHeld) FProcessor.ProcessAction(FAction);
}
