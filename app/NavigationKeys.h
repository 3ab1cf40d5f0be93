// SPDX-License-Identifier: MIT
// The keyboard's names for the toolbar's actions: which key does what a pad button does, and
// the tip of each button, which says what it does and which key does the same.
#pragma once

#include <optional>
#include <string>

#include "toolkit/Keys.h"
#include "toolkit/Types.h"

// The action id (app/NavigationActions.h) a key asks for; nothing for a key that asks for none.
// Shift tells the arrows' turns and tilts from their moves; a character carries Shift in itself
// ('+' is Shift+'=' on many layouts). With Ctrl or Alt held no key navigates.
std::optional<int> ActionForKey(tk::TKey key, tk::TShiftState shift);

// Escape and Ctrl+Q close the window.
bool KeyClosesWindow(tk::TKey key, tk::TShiftState shift);

// The pad button's tip, in Bulgarian, with the first key that does the same: "Приближи (+)".
// Empty for an id no button has.
std::string ActionTip(int actionId);
