// SPDX-License-Identifier: MIT
// The tip window: one small box of text above every window, which never takes the focus, the
// pointer or the capture, and changes nothing of what lies beneath it.
//
// A control with a Hint shows it by itself: once the pointer has rested on the control (or on a
// control inside it without a hint of its own) for the application's HintPause, just below the
// pointer. Moving within controls of the same hint keeps it; it goes when the pointer reaches a
// control with another hint or none, or leaves the window. A control's OnHint may tell another
// hint for each point of it: moving within the control keeps the tip while the hint stays the
// same, and a move to where it differs is as a move onto another control. Any press of a mouse
// button, turn of the wheel or key takes the tip away, and that hint shows again only once the
// pointer has left it; while a mouse button is held no hint shows at all.
//
// A program shows any text at a place of its choosing with ShowTip; that tip stays until
// HideTip, the next press or another tip.
#pragma once

#include <string_view>

#include "toolkit/Types.h"

namespace tk {

class TControl;

// How far below the pointer a hint's tip begins: clear of the pointer's own picture.
inline constexpr int kTipBelowPointer = 20;

void ShowTip(std::string_view utf8, TPoint screen);
// At `point` in the control's own coordinates; nothing while the control has no window to show on.
void ShowTip(std::string_view utf8, const TControl& control, TPoint point);
void HideTip();
bool TipShowing();

}  // namespace tk
