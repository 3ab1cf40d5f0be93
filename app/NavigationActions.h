// SPDX-License-Identifier: MIT
// The toolbar's action ids, the one place that names them. An id is a group (the rotation pad,
// the reset button, the pan-and-zoom pad) plus a position in the pad; both pads share the
// positions. The button manager passes ids through without reading them.
#pragma once

inline constexpr int kRotateGroup = 10;
inline constexpr int kResetGroup = 20;
inline constexpr int kMoveGroup = 30;
inline constexpr int kGroupSize = 6;  // a group's ids run from the group to the group + 5

enum PadPosition : int { kPadTop, kPadLeft, kPadCentreTop, kPadCentreBottom, kPadRight, kPadBottom };

constexpr int ActionId(int group, PadPosition position) { return group + position; }

// The thirteen actions of the toolbar, by what they do to the view.
inline constexpr int kActionDecRotX = ActionId(kRotateGroup, kPadTop);
inline constexpr int kActionDecRotY = ActionId(kRotateGroup, kPadLeft);
inline constexpr int kActionIncRotZ = ActionId(kRotateGroup, kPadCentreTop);
inline constexpr int kActionDecRotZ = ActionId(kRotateGroup, kPadCentreBottom);
inline constexpr int kActionIncRotY = ActionId(kRotateGroup, kPadRight);
inline constexpr int kActionIncRotX = ActionId(kRotateGroup, kPadBottom);
inline constexpr int kActionReset = kResetGroup;
inline constexpr int kActionIncPosY = ActionId(kMoveGroup, kPadTop);
inline constexpr int kActionDecPosX = ActionId(kMoveGroup, kPadLeft);
inline constexpr int kActionIncPosZ = ActionId(kMoveGroup, kPadCentreTop);
inline constexpr int kActionDecPosZ = ActionId(kMoveGroup, kPadCentreBottom);
inline constexpr int kActionIncPosX = ActionId(kMoveGroup, kPadRight);
inline constexpr int kActionDecPosY = ActionId(kMoveGroup, kPadBottom);
