// SPDX-License-Identifier: MIT
#include "tests/app/ViewRig.h"

// Builds the main window on a headless backend, with the GL recorder installed before the form is
// created because members are initialised ahead of the constructor's body. Showing the window and
// moving the pointer process pending messages before they return.
ViewRig::ViewRig() : Screen(tk::InstallHeadlessBackend(App)) { App.CreateForm(Form3DView); }

ViewRig::~ViewRig() = default;  // the application destroys the window

void ViewRig::ShowWindow() {
  Form3DView->Show();
  Process();
}

tk::TPoint ViewRig::OnScreen(const tk::TControl& control, int x, int y) {
  const tk::TPoint window = Screen.ScreenOrigin(Form3DView->Handle());
  const tk::TPoint origin = control.FormOrigin();
  return {window.X + origin.X + x, window.Y + origin.Y + y};
}

void ViewRig::MoveTo(const tk::TControl& control, int x, int y, tk::TShiftState keys) {
  Screen.MovePointer(OnScreen(control, x, y), keys);
  Process();
}

int FindInLog(const std::vector<std::string>& log, const std::string& prefix) {
  for (std::size_t i = 0; i < log.size(); ++i) {
    // Searching backwards from position 0 tests only the start of the line.
    if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}
