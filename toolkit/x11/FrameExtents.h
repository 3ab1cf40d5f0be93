// SPDX-License-Identifier: MIT
// The frame a window manager puts around a top-level window (_NET_FRAME_EXTENTS), and where
// the client goes so that the real frame lies centred on the outer rectangle the toolkit means:
// a form's outer size is its client size plus a fixed allowance (toolkit/Form.h), whatever
// frame the manager draws, and the real frame is centred where that allowance would be.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>

#include "toolkit/Types.h"
#include "toolkit/x11/X11Atoms.h"

namespace tk {

struct TFrameExtents {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  friend bool operator==(const TFrameExtents&, const TFrameExtents&) = default;
};

// The client's top-left for the core's client bounds `client` (placed inside the toolkit's
// allowance) when the manager's frame is `frame`.
TPoint FramedClientOrigin(const TRect& client, const TFrameExtents& frame);

// The window's _NET_FRAME_EXTENTS, when set.
std::optional<TFrameExtents> ReadFrameExtents(Display* display, const TXAtoms& atoms, Window window);

// Asks the running window manager, if it offers _NET_REQUEST_FRAME_EXTENTS, for the frame it
// will give the still unmapped `window`, and waits up to `timeout` for the answer (events that
// arrive meanwhile stay queued). Nothing when there is no such manager or no answer in time.
std::optional<TFrameExtents> RequestFrameExtents(Display* display, const TXAtoms& atoms, Window window,
                                                 std::chrono::milliseconds timeout);

}  // namespace tk
