// SPDX-License-Identifier: MIT
#include "toolkit/Capture.h"

#include "toolkit/Application.h"
#include "toolkit/InputRouter.h"

namespace tk {

void SetCaptureControl(TControl* control) {
  if (Application) Application->Router().SetCapture(control);
}

TControl* GetCaptureControl() { return Application ? Application->Router().Capture() : nullptr; }

void ReleaseCapture() {
  if (Application) Application->Router().ReleaseCapture();
}

}  // namespace tk
