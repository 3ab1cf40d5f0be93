// SPDX-License-Identifier: MIT
#include "app/NavigationKeys.h"

#include <string_view>

#include "app/NavigationActions.h"

using namespace tk;

namespace {

struct KeyBinding {
  TKey Key;
  bool Shift;  // for the named keys: held or not; characters ignore it
  int Action;
};

// The first binding of an action is the one its tip shows.
constexpr KeyBinding kBindings[] = {
    {vkPageUp, false, kActionDecRotX}, {vkUp, true, kActionDecRotX},    {vkPageDown, false, kActionIncRotX},
    {vkDown, true, kActionIncRotX},    {'[', false, kActionDecRotY},    {vkLeft, true, kActionDecRotY},
    {']', false, kActionIncRotY},      {vkRight, true, kActionIncRotY}, {',', false, kActionIncRotZ},
    {'.', false, kActionDecRotZ},      {vkHome, false, kActionReset},   {' ', false, kActionReset},
    {vkUp, false, kActionIncPosY},     {vkLeft, false, kActionDecPosX}, {vkRight, false, kActionIncPosX},
    {vkDown, false, kActionDecPosY},   {'+', false, kActionIncPosZ},    {'=', false, kActionIncPosZ},
    {'-', false, kActionDecPosZ},
};

struct ActionLabel {
  int Action;
  std::string_view Text;
};

// An action needs an entry here to have a tip at all; a key binding alone gives it none.
constexpr ActionLabel kLabels[] = {
    {kActionDecRotX, "Наклони назад"},
    {kActionDecRotY, "Завърти наляво"},
    {kActionIncRotZ, "Завърти обратно на часовниковата стрелка"},
    {kActionDecRotZ, "Завърти по часовниковата стрелка"},
    {kActionIncRotY, "Завърти надясно"},
    {kActionIncRotX, "Наклони напред"},
    {kActionReset, "Начален изглед"},
    {kActionIncPosY, "Премести нагоре"},
    {kActionDecPosX, "Премести наляво"},
    {kActionIncPosZ, "Приближи"},
    {kActionDecPosZ, "Отдалечи"},
    {kActionIncPosX, "Премести надясно"},
    {kActionDecPosY, "Премести надолу"},
};

// Splits the key codes in two: characters lie below kFirstNamedKey, named keys from it upwards.
bool Named(TKey key) { return key >= kFirstNamedKey; }

}  // namespace

std::optional<int> ActionForKey(TKey key, TShiftState shift) {
  if (shift & (ssCtrl | ssAlt)) return std::nullopt;
  const bool shifted = (shift & ssShift) != 0;
  for (const KeyBinding& b : kBindings) {
    // Shift+Up matches the tilt entry; plain Up fails there on Shift and goes on to the later move
    // entry. A named key whose Shift state has no entry, such as Shift+Page Up, does nothing.
    if (b.Key == key && (!Named(key) || b.Shift == shifted)) return b.Action;
  }
  return std::nullopt;
}

bool KeyClosesWindow(TKey key, TShiftState shift) {
  // Ctrl must be held without Alt, while Shift is left out of the test; hence both cases of the
  // letter are accepted.
  const bool ctrlOnly = (shift & (ssCtrl | ssAlt)) == ssCtrl;
  return (key == vkEscape && !(shift & (ssCtrl | ssAlt))) || (ctrlOnly && (key == 'q' || key == 'Q'));
}

// Finds the label, then the action's first binding, so the order of kBindings decides the key
// shown: '+' stands before '=' and is the one named for zooming in. The first binding of every
// action is now unshifted, so "Shift+" would appear only after a reordering.
std::string ActionTip(int actionId) {
  for (const ActionLabel& label : kLabels) {
    if (label.Action != actionId) continue;
    for (const KeyBinding& b : kBindings) {
      if (b.Action != actionId) continue;
      return std::string(label.Text) + " (" + (b.Shift ? "Shift+" : "") + KeyText(b.Key) + ")";
    }
    return std::string(label.Text);
  }
  return {};
}
