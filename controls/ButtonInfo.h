// SPDX-License-Identifier: MIT
// One registered picture button: a normal and a highlighted picture at the same place.
#pragma once

namespace tk {
class TControl;
class TImage;
}  // namespace tk

struct ButtonInfo {
  tk::TImage* Active = nullptr;    // the highlighted picture; not owned
  tk::TImage* Normal = nullptr;    // the normal picture; not owned
  tk::TControl* Linked = nullptr;  // optional third control; not owned
  bool Enabled = true;             // may light up
  bool Repeat = false;             // acts on every timer tick while held, else once per click
  int ActionId = 0;
};
