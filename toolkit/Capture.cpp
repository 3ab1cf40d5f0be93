// SPDX-License-Identifier: MIT
#include "toolkit/Capture.h"

#include "toolkit/Application.h"
#include "toolkit/internal/ApplicationCore.h"

namespace tk {

// Forwards capture requests to the application's mouse router; without an Application, setting and
// releasing do nothing and the query returns null.
void SetCaptureControl(TControl* control) {
  if (Application) Application->Core().Router.SetCapture(control);
}

TControl* GetCaptureControl() { return Application ? Application->Core().Router.Capture() : nullptr; }

void ReleaseCapture() {
  if (Application) Application->Core().Router.ReleaseCapture();
}

}  // namespace tk
