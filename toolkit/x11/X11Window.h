// SPDX-License-Identifier: MIT
// What the backend keeps of one native window: its X window and everything it must apply
// again when the window is re-created with another visual.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Types.h"
#include "toolkit/x11/FrameExtents.h"

namespace tk {

struct TX11Window {
  Window Xid = None;  // None once the server has destroyed it with its parent
  TNativeWindow Parent = 0;
  TRect Bounds;
  bool Visible = false;  // asked to be shown
  bool Mapped = false;   // really mapped: shown and not of empty size
  std::string Title;
  TSize MinSize, MaxSize;
  std::vector<unsigned long> Icon;
  TCursor Cursor = crDefault;
  int PixelFormat = 0;  // set once, with its visual and colormap
  Visual* VisualType = nullptr;
  int Depth = 0;
  Colormap OwnColormap = None;
  // ConfigureNotify events older than our own last resize describe a size we have replaced.
  unsigned long ConfigureSerial = 0;
  TSize KnownSize;  // the client size the core last set or was told
  // The window manager's frame around a top-level window, once known; the client then goes
  // where that frame lies centred on the toolkit's outer rectangle.
  std::optional<TFrameExtents> Frame;
  bool FrameAsked = false;  // asked of the manager before the first map

  bool TopLevel() const { return Parent == 0; }
  // Where the X window lies: the core's bounds, a framed top-level's moved to centre its frame.
  TRect Placed() const {
    if (!Frame) return Bounds;
    const TPoint origin = FramedClientOrigin(Bounds, *Frame);
    return TRect::FromBounds(origin.X, origin.Y, Bounds.Width(), Bounds.Height());
  }
};

}  // namespace tk
