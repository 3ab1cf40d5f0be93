// SPDX-License-Identifier: MIT
#include "tests/e2e/ViewerSession.h"

#include "tests/e2e/ToolbarPictures.h"

#include "support/x11test/PointerInput.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"

namespace e2e {

// Drives one viewer process from outside, through its window, the pointer and captures of the
// screen. The constructor starts the process, and WaitForMainWindow must then find the window
// before the size, capture, window-relative pointer and close calls have one to work on.
// CaptureComplete combines FramePainted, MapBounds and the toolbar check to tell a finished window
// from a half-painted one.
bool FramePainted(const tk::TBitmap& shot) {
  if (shot.Height() <= kToolbarHeight + 1 || shot.Width() < 2) return false;
  // Sunken: the shadow along the upper and left edge, the light along the lower and right one.
  return shot.Pixel(0, kToolbarHeight) == tk::clBtnShadow &&
         shot.Pixel(shot.Width() - 1, shot.Height() - 1) == tk::clBtnHighlight;
}

tk::TRect MapBounds(const tk::TBitmap& shot, const tk::TRect& area) {
  tk::TRect box;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (shot.Pixel(x, y) != 0) box = box.Union(tk::TRect::FromBounds(x, y, 1, 1));
    }
  }
  // Right and bottom are exclusive: lone pixels at (5, 7) and (9, 8) give {5, 7, 10, 9}. If the
  // whole area is black, the box keeps its default value, which CaptureComplete takes to mean that
  // no map is drawn.
  return box;
}

tk::TRect DisplayPanelRect(tk::TSize client) { return {0, kToolbarHeight, client.Width, client.Height}; }

tk::TRect DrawingRect(tk::TSize client) { return {1, kToolbarHeight + 1, client.Width - 1, client.Height - 1}; }

ViewerSession::ViewerSession(x11test::TestDisplay& display, const std::string& executable, bool collectErrors)
    : FDisplay(display) {
  // Done before the process starts, so that the window does not open under the pointer with a
  // button lit, a state CaptureComplete would never accept.
  MovePointerOff();
  FProcess = std::make_unique<x11test::ChildProcess>(executable, std::vector<std::string>{}, collectErrors);
}

bool ViewerSession::WaitForMainWindow(std::chrono::milliseconds timeout) {
  FWindow = x11test::FindWindowByName(FDisplay, kViewerTitle, timeout);
  // Each of the two waits gets the full timeout, so the call can last about twice as long.
  return FWindow != None && x11test::WaitForViewable(FDisplay, FWindow, timeout);
}

tk::TSize ViewerSession::ClientSize() {
  const auto g = x11test::QueryGeometry(FDisplay, FWindow);
  return g ? tk::TSize{g->Width, g->Height} : tk::TSize{};
}

Window ViewerSession::DrawingWindow() {
  const auto main = x11test::QueryGeometry(FDisplay, FWindow);
  if (!main) return None;
  // Windows at every depth are compared with this one rectangle, hence the shift by the main
  // window's position. A 392 x 400 window at (100, 50) gives {101, 140, 491, 449}.
  const tk::TRect wanted = DrawingRect({main->Width, main->Height}).Offset(main->X, main->Y);
  std::vector<Window> pending = x11test::ChildWindows(FDisplay, FWindow);
  while (!pending.empty()) {
    const Window w = pending.back();
    pending.pop_back();
    const auto g = x11test::QueryGeometry(FDisplay, w);
    if (g && tk::TRect::FromBounds(g->X, g->Y, g->Width, g->Height) == wanted) return w;
    for (Window child : x11test::ChildWindows(FDisplay, w)) pending.push_back(child);
  }
  return None;
}

tk::TBitmap ViewerSession::Capture() { return x11test::CaptureWindow(FDisplay, FWindow); }

tk::TBitmap ViewerSession::CaptureComplete(const ToolbarPictures& pictures, bool withMap, bool& settled,
                                           std::chrono::milliseconds timeout) {
  auto complete = [&](const tk::TBitmap& s) {
    return FramePainted(s) && pictures.LitButton(s) == "" &&
           (!withMap || !MapBounds(s, DrawingRect({s.Width(), s.Height()})).IsEmpty());
  };
  tk::TBitmap last = Capture();
  tk::TBitmap shot;
  settled = x11test::WaitUntil(
      [&] {
        shot = Capture();
        // Captures A, B, B succeed on the second poll if B is complete: the first compares B with
        // A, the next B with B. An empty capture is rejected before its pixels are read.
        const bool same = !shot.Empty() && complete(shot) && shot == last;
        last = shot;
        return same;
      },
      timeout);
  return shot;
}

void ViewerSession::MovePointer(tk::TPoint client) { x11test::MovePointerTo(FDisplay, FWindow, client.X, client.Y); }

void ViewerSession::MovePointerOff() { x11test::MovePointer(FDisplay, 0, 0); }

std::optional<int> ViewerSession::Close(std::chrono::milliseconds timeout) {
  x11test::SendCloseRequest(FDisplay, FWindow);
  return FProcess->WaitForExit(timeout);
}

}  // namespace e2e
