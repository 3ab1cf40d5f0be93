#include "tests/app/ViewRig.h"

ViewRig::ViewRig() : Screen(tk::InstallHeadlessBackend(App)) { App.CreateForm(Form3DView); }

ViewRig::~ViewRig() = default;  // the application destroys the window
