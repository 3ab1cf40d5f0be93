// SPDX-License-Identifier: MIT
// Mouse capture: while a control holds it, every mouse event (move, press, release) goes to that
// control in its own coordinates, even while it is hidden and wherever the pointer is.
#pragma once

namespace tk {

class TControl;

void SetCaptureControl(TControl* control);  // releases any capture first; null releases
TControl* GetCaptureControl();
void ReleaseCapture();  // whichever control holds it

}  // namespace tk
