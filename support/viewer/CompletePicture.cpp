// SPDX-License-Identifier: MIT
#include "support/viewer/CompletePicture.h"

#include "support/viewer/MainWindowDesign.h"
#include "support/x11test/WindowQueries.h"

namespace harness {

// Judges whether a capture of the viewer's window shows a finished picture. CaptureComplete polls,
// putting each capture through the two-corner frame test here, the toolbar comparison and, on
// request, the search for non-black map pixels. The frame test refuses captures too small to hold
// both corners before it reads a pixel.
bool FramePainted(const tk::TBitmap& shot) {
  const int toolbarHeight = ViewerDesign().ToolbarHeight();
  if (shot.Height() <= toolbarHeight + 1 || shot.Width() < 2) return false;
  // Sunken: the shadow along the upper and left edge, the light along the lower and right one.
  return shot.Pixel(0, toolbarHeight) == tk::clBtnShadow &&
         shot.Pixel(shot.Width() - 1, shot.Height() - 1) == tk::clBtnHighlight;
}

tk::TRect MapBounds(const tk::TBitmap& shot, const tk::TRect& area) {
  tk::TRect box;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (shot.Pixel(x, y) != 0) box = box.Union(tk::TRect::FromBounds(x, y, 1, 1));
    }
  }
  return box;
}

tk::TBitmap CaptureComplete(Session& viewer, const ToolbarPictures& pictures, bool withMap, bool& settled,
                            std::chrono::milliseconds timeout) {
  auto complete = [&](const tk::TBitmap& s) {
    // LitButton gives nothing for a toolbar that matches no known state; that is not equal to "",
    // so a half-painted toolbar counts as incomplete.
    return FramePainted(s) && pictures.LitButton(s) == "" &&
           (!withMap || !MapBounds(s, ViewerDesign().Drawing({s.Width(), s.Height()})).IsEmpty());
  };
  tk::TBitmap last = viewer.Capture();
  tk::TBitmap shot;
  settled = x11test::WaitUntil(
      [&] {
        shot = viewer.Capture();
        const bool same = !shot.Empty() && complete(shot) && shot == last;
        last = shot;
        return same;
      },
      timeout);
  return shot;
}

}  // namespace harness
