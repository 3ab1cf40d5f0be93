// SPDX-License-Identifier: MIT
#include "tests/app/ViewRig.h"

ViewRig::ViewRig() : Screen(tk::InstallHeadlessBackend(App)) { App.CreateForm(Form3DView); }

ViewRig::~ViewRig() = default;  // the application destroys the window

int FindInLog(const std::vector<std::string>& log, const std::string& prefix) {
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}
