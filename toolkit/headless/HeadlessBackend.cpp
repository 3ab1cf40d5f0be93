// SPDX-License-Identifier: MIT
#include "toolkit/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "toolkit/Application.h"
#include "toolkit/Exception.h"
#include "toolkit/Input.h"

namespace tk {

namespace {

// Log arguments are signed 64-bit, and a braced list does not accept an unsigned handle of the
// same width without a cast.
std::int64_t Id(std::uintptr_t handle) { return static_cast<std::int64_t>(handle); }

// The 0 after the switch is for a value outside the enumeration; combined into a shift state it
// changes nothing.
TShiftState ButtonFlag(TMouseButton button) {
  switch (button) {
    case mbLeft: return ssLeft;
    case mbRight: return ssRight;
    case mbMiddle: return ssMiddle;
  }
  return 0;
}

}  // namespace

THeadlessBackend::THeadlessBackend(TSize screen, std::string programName)
    : FScreen(screen), FProgramName(std::move(programName)) {}

// Builds one log entry in the form of a call: the name CreateWindow with arguments 0, 10, 20, 300,
// 200 and the suffix "->1" becomes "CreateWindow(0,10,20,300,200)->1".
void THeadlessBackend::Record(std::string_view name, std::initializer_list<std::int64_t> args,
                              std::string_view suffix) {
  std::string s(name);
  s += '(';
  for (std::int64_t a : args) {
    // The text ends in an opening bracket only before the first argument, so the comma goes
    // between arguments and a call without any ends as "()".
    if (s.back() != '(') s += ',';
    s += std::to_string(a);
  }
  s += ')';
  s += suffix;
  FLog.push_back(std::move(s));
}

THeadlessBackend& InstallHeadlessBackend(TApplication& application, TSize screen) {
  auto backend = std::make_unique<THeadlessBackend>(screen);
  // Taken before the move empties the pointer. The object itself does not move, so the reference
  // holds for as long as the application keeps the backend.
  THeadlessBackend& result = *backend;
  application.Initialize(std::move(backend));
  return result;
}

std::unique_ptr<IBackend> CreatePlatformBackend(std::string_view programName) {
  return std::make_unique<THeadlessBackend>(THeadlessBackend::kDefaultScreen, std::string(programName));
}

// --- Windows ---------------------------------------------------------------------------------------

THeadlessBackend::TWindow* THeadlessBackend::Find(TNativeWindow window) {
  const auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

const THeadlessBackend::TWindow* THeadlessBackend::Window(TNativeWindow window) const {
  const auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

std::vector<TNativeWindow> THeadlessBackend::TopLevelWindows() const {
  std::vector<TNativeWindow> result;
  for (const auto& [id, w] : FWindows) {
    if (!w.Parent) result.push_back(id);
  }
  return result;
}

// True when the window and every ancestor up to its top-level window are mapped. An unknown window
// never enters the loop and is not viewable.
bool THeadlessBackend::Viewable(TNativeWindow window) const {
  for (const TWindow* w = Window(window); w; w = w->Parent ? Window(w->Parent) : nullptr) {
    if (!w->Mapped) return false;
    if (!w->Parent) return true;
  }
  return false;
}

// Bounds are relative to the parent's, so the origins are summed up the chain: a child at (10,20)
// in a top-level window at (100,50) starts at (110,70). An unknown window gives (0,0).
TPoint THeadlessBackend::ScreenOrigin(TNativeWindow window) const {
  TPoint p;
  for (const TWindow* w = Window(window); w; w = w->Parent ? Window(w->Parent) : nullptr) {
    p.X += w->Bounds.Left;
    p.Y += w->Bounds.Top;
  }
  return p;
}

TNativeWindow THeadlessBackend::WindowAt(TPoint screen) const {
  const std::vector<TNativeWindow> tops = TopLevelWindows();
  const std::vector<TNativeWindow>* candidates = &tops;
  TNativeWindow found = 0;
  TPoint origin;
  // Down the tree: at each level the last mapped sibling containing the point is on top.
  for (bool descended = true; descended;) {
    descended = false;
    // Searched from the back, since later siblings cover earlier ones. An unmapped window is
    // passed over together with everything inside it.
    for (auto it = candidates->rbegin(); it != candidates->rend(); ++it) {
      const TWindow& w = FWindows.at(*it);
      if (!w.Mapped || !w.Bounds.Offset(origin.X, origin.Y).Contains(screen)) continue;
      found = *it;
      origin = {origin.X + w.Bounds.Left, origin.Y + w.Bounds.Top};
      // The next round searches the children of the window just found. When none of them contains
      // the point, the loop ends and this window remains the answer.
      candidates = &w.Children;
      descended = true;
      break;
    }
  }
  return found;
}

TBitmap THeadlessBackend::Screen() const {
  TBitmap screen(FScreen.Width, FScreen.Height, kDesktopColor);
  for (TNativeWindow top : TopLevelWindows()) {
    Compose(screen, top, {}, {0, 0, FScreen.Width, FScreen.Height});
  }
  return screen;
}

// Copies one window's pixels, then its children's over them. Each level narrows the clip to the
// parent's visible part, so a child never draws outside its parent, and a later sibling covers an
// earlier one.
void THeadlessBackend::Compose(TBitmap& screen, TNativeWindow window, TPoint origin, const TRect& clip) const {
  const TWindow& w = FWindows.at(window);
  if (!w.Mapped) return;
  const TRect place = w.Bounds.Offset(origin.X, origin.Y);
  const TRect r = place.Intersect(clip);
  if (r.IsEmpty()) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    // Screen coordinates are turned back into the window's own: for a window whose left edge is at
    // -5, screen column 0 reads its column 5.
    for (int x = r.Left; x < r.Right; ++x) screen.SetPixel(x, y, w.Pixels.Pixel(x - place.Left, y - place.Top));
  }
  // The children's origin is the window's full place, not the clipped rectangle: a parent cut off
  // at the screen's edge must not shift them.
  for (TNativeWindow child : w.Children) Compose(screen, child, {place.Left, place.Top}, r);
}

TNativeWindow THeadlessBackend::CreateWindow(TNativeWindow parent, const TRect& bounds) {
  // An unknown parent fails with 0, which is no window, and leaves neither a log entry nor a used
  // id.
  if (parent && !Find(parent)) return 0;
  // Ids count up and are not given back on destruction, so a handle kept too long finds nothing
  // instead of a later window.
  const TNativeWindow id = FNextWindow++;
  TWindow& w = FWindows[id];
  w.Parent = parent;
  w.Bounds = bounds;
  w.Pixels.SetSize(bounds.Width(), bounds.Height());
  if (parent) Find(parent)->Children.push_back(id);
  Record("CreateWindow", {Id(parent), bounds.Left, bounds.Top, bounds.Width(), bounds.Height()},
         "->" + std::to_string(id));
  return id;
}

void THeadlessBackend::DestroyWindow(TNativeWindow window) {
  TWindow* w = Find(window);
  if (!w) return;
  Record("DestroyWindow", {Id(window)});
  // As X does: the children go with it.
  const std::vector<TNativeWindow> children = w->Children;
  // Each call removes the child from this window's own list, which is why a copy is walked.
  for (TNativeWindow child : children) DestroyWindow(child);
  // Looked up again because the calls above have erased entries from the same container.
  w = Find(window);
  if (TWindow* parent = Find(w->Parent)) std::erase(parent->Children, window);
  // Grabs, focus, pointer window and device contexts that name this window are cleared with it, so
  // that later input is not routed to a handle that no longer exists.
  DropGrabsOf(window);
  if (FFocus == window) FFocus = 0;
  if (FPointerTop == window) FPointerTop = 0;
  std::erase_if(FDCs, [window](const auto& dc) { return dc.second == window; });
  FWindows.erase(window);
}

void THeadlessBackend::SetWindowBounds(TNativeWindow window, const TRect& bounds) {
  TWindow* w = Find(window);
  if (!w) return;
  Record("SetWindowBounds", {Id(window), bounds.Left, bounds.Top, bounds.Width(), bounds.Height()});
  Place(*w, bounds);
}

// Shared by the program's SetWindowBounds, which logs the call, and by ResizeByUser, which does
// not since the program made no call. A plain move keeps the pixels untouched.
void THeadlessBackend::Place(TWindow& w, const TRect& bounds) {
  if (bounds.Width() != w.Bounds.Width() || bounds.Height() != w.Bounds.Height()) {
    // Contents stay at the top-left corner; new area is black.
    TBitmap pixels(bounds.Width(), bounds.Height());
    // Only the overlap is copied: from 100x50 to 80x60, columns 0 to 79 of rows 0 to 49 survive
    // and rows 50 to 59 stay black.
    for (int y = 0; y < std::min(pixels.Height(), w.Pixels.Height()); ++y) {
      for (int x = 0; x < std::min(pixels.Width(), w.Pixels.Width()); ++x) pixels.SetPixel(x, y, w.Pixels.Pixel(x, y));
    }
    w.Pixels = std::move(pixels);
  }
  w.Bounds = bounds;
}

void THeadlessBackend::ShowWindow(TNativeWindow window, bool visible) {
  TWindow* w = Find(window);
  if (!w) return;
  Record("ShowWindow", {Id(window), visible});
  // Set before the grabs are checked, because Viewable reads it.
  w->Mapped = visible;
  if (!visible) {
    // The grabbing window may be a descendant of the one hidden, so its whole chain is tested and
    // not just this window. X likewise ends a grab whose window is no longer viewable.
    if (FGrab && !Viewable(FGrab)) DropGrabsOf(FGrab);
    if (FImplicit && !Viewable(FImplicit)) DropGrabsOf(FImplicit);
  }
}

void THeadlessBackend::SetWindowTitle(TNativeWindow window, std::string_view utf8) {
  if (TWindow* w = Find(window)) {
    Record("SetWindowTitle", {Id(window)});
    w->Title = utf8;
  }
}

void THeadlessBackend::SetSizeLimits(TNativeWindow window, TSize minimum, TSize maximum) {
  if (TWindow* w = Find(window)) {
    Record("SetSizeLimits", {Id(window), minimum.Width, minimum.Height, maximum.Width, maximum.Height});
    w->MinSize = minimum;
    w->MaxSize = maximum;
  }
}

void THeadlessBackend::SetWindowIcons(TNativeWindow window, std::span<const TBitmap* const> icons) {
  if (TWindow* w = Find(window)) {
    Record("SetWindowIcons", {Id(window), static_cast<std::int64_t>(icons.size())});
    w->IconCount = static_cast<int>(icons.size());
  }
}

void THeadlessBackend::SetWindowCursor(TNativeWindow window, TCursor cursor) {
  if (TWindow* w = Find(window)) {
    Record("SetWindowCursor", {Id(window), static_cast<int>(cursor)});
    w->Cursor = cursor;
  }
}

void THeadlessBackend::PutPixels(TNativeWindow window, const TBitmap& pixels, const TRect& area) {
  TWindow* w = Find(window);
  if (!w) return;
  // The log and the count take the area as requested, even when the clipping below leaves nothing
  // to copy.
  Record("PutPixels", {Id(window), area.Left, area.Top, area.Width(), area.Height()});
  ++w->PutCount;
  // Clipped to both bitmaps, since the buffer and the window can differ in size. Both use client
  // coordinates, so no offset is needed.
  const TRect r =
      area.Intersect({0, 0, pixels.Width(), pixels.Height()}).Intersect({0, 0, w->Pixels.Width(), w->Pixels.Height()});
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) w->Pixels.SetPixel(x, y, pixels.Pixel(x, y));
  }
}

// --- Pointer ---------------------------------------------------------------------------------------

TNativeWindow THeadlessBackend::PointerWindow() const {
  // The order is the rule: an explicit grab beats the implicit one of a held button, and only a
  // free pointer goes to the window beneath it.
  if (FGrab) return FGrab;
  if (FImplicit) return FImplicit;
  if (FHeldOnDesktop) return 0;  // the desktop has the implicit grab
  return WindowAt(FPointer);
}

void THeadlessBackend::QueuePointer(TQueuedEvent::TKind kind, TShiftState shift, TMouseButton button, bool down) {
  const TNativeWindow window = PointerWindow();
  if (!window) return;  // the desktop's, not ours
  TQueuedEvent e;
  e.Kind = kind;
  e.Window = window;
  const TPoint origin = ScreenOrigin(window);
  // Under a grab the position may lie outside the window: with its origin at (100,50) and the
  // pointer at (90,60) the event says (-10,10).
  e.X = FPointer.X - origin.X;
  e.Y = FPointer.Y - origin.Y;
  e.Shift = shift;
  e.Button = button;
  e.Down = down;
  e.TimeMs = FNow;
  FQueue.push_back(e);
}

void THeadlessBackend::MovePointer(TPoint screen, TShiftState keys) {
  FPointer = screen;
  const TNativeWindow left = FPointerTop;
  // Only top-level windows are compared, so moving between the child windows of one form queues no
  // Leave.
  FPointerTop = TopLevelOf(WindowAt(screen));
  // While something holds the pointer, crossings are not the window's business.
  if (left && left != FPointerTop && !FGrab && !FImplicit && !FHeldOnDesktop) {
    TQueuedEvent e;
    e.Kind = TQueuedEvent::TKind::Leave;
    e.Window = left;
    // Queued ahead of the motion, so the old window hears of the leaving before the new one hears
    // of the pointer.
    FQueue.push_back(e);
  }
  QueuePointer(TQueuedEvent::TKind::Motion, static_cast<TShiftState>(keys | FButtons));
}

void THeadlessBackend::Wheel(int notches, TShiftState keys) {
  // One event for each notch: -3 queues three events of -1.
  for (int i = 0; i < std::abs(notches); ++i) {
    const std::size_t before = FQueue.size();
    QueuePointer(TQueuedEvent::TKind::Wheel, static_cast<TShiftState>(keys | FButtons));
    // Over the desktop nothing was queued, and the last entry would be an unrelated event or none
    // at all.
    if (FQueue.size() > before) FQueue.back().Notches = notches > 0 ? 1 : -1;
  }
}

// Climbs until a window has no parent. For 0 or an unknown window the result is 0, which callers
// take as the desktop.
TNativeWindow THeadlessBackend::TopLevelOf(TNativeWindow window) const {
  for (const TWindow* w = Window(window); w; w = Window(w->Parent)) {
    if (!w->Parent) return window;
    window = w->Parent;
  }
  return 0;
}

// --- Keyboard --------------------------------------------------------------------------------------

void THeadlessBackend::QueueKey(TKey key, bool down, TShiftState keys) {
  // Without a focus window, keys go to the top-level window under the pointer; over the desktop
  // they are dropped.
  const TNativeWindow window = FFocus ? FFocus : TopLevelOf(WindowAt(FPointer));
  if (!window) return;
  TQueuedEvent e;
  e.Kind = TQueuedEvent::TKind::Key;
  e.Window = window;
  e.Key = key;
  e.Down = down;
  e.Shift = static_cast<TShiftState>(keys | FButtons);
  e.TimeMs = FNow;
  FQueue.push_back(e);
}

void THeadlessBackend::PressKey(TKey key, TShiftState keys) { QueueKey(key, true, keys); }

void THeadlessBackend::ReleaseKey(TKey key, TShiftState keys) { QueueKey(key, false, keys); }

void THeadlessBackend::Focus(TNativeWindow window) {
  if (window == FFocus) return;
  // The loss is queued before the gain, and a side that is 0 is skipped: going from window 5 to
  // none queues a single loss.
  for (const auto& [w, gained] : {std::pair{FFocus, false}, std::pair{window, true}}) {
    if (!w) continue;
    TQueuedEvent e;
    e.Kind = TQueuedEvent::TKind::Focus;
    e.Window = w;
    e.Down = gained;
    FQueue.push_back(e);
  }
  // Changes at once, while the events still wait: a key pressed next is already addressed to the
  // new window and is delivered after its focus event.
  FFocus = window;
}

// --- Tip window ------------------------------------------------------------------------------------

void THeadlessBackend::ShowTip(std::string_view utf8, TNativeWindow window, TPoint point) {
  // Window 0 means that the point is a screen position already. The tip is kept in screen
  // coordinates, so it does not follow a window that moves later.
  const TPoint origin = window ? ScreenOrigin(window) : TPoint{};
  FTip = {true, std::string(utf8), {origin.X + point.X, origin.Y + point.Y}};
  Record("ShowTip", {FTip.At.X, FTip.At.Y});
}

void THeadlessBackend::HideTip() {
  Record("HideTip", {});
  // The text and place of the last tip stay readable after it is hidden.
  FTip.Shown = false;
}

void THeadlessBackend::MovePointerTo(TNativeWindow window, int x, int y, TShiftState keys) {
  const TPoint origin = ScreenOrigin(window);
  MovePointer({origin.X + x, origin.Y + y}, keys);
}

void THeadlessBackend::Press(TMouseButton button, TShiftState keys) {
  const TShiftState before = FButtons;
  // Only the first button held starts the implicit grab, and none starts under an explicit one. A
  // press on the desktop is remembered too, or dragging onto a window would send it motion.
  if (!FButtons && !FGrab) {
    FImplicit = WindowAt(FPointer);
    FHeldOnDesktop = !FImplicit;
  }
  FButtons = static_cast<TShiftState>(FButtons | ButtonFlag(button));
  // The shift state tells the buttons held before the press: the right button pressed while the
  // left is down carries ssLeft, not ssRight.
  QueuePointer(TQueuedEvent::TKind::Button, static_cast<TShiftState>(keys | before), button, true);
}

void THeadlessBackend::Release(TMouseButton button, TShiftState keys) {
  const TShiftState before = FButtons;
  // Queued before the button is cleared, so the release still carries its own flag and still goes
  // to the window that holds the implicit grab.
  QueuePointer(TQueuedEvent::TKind::Button, static_cast<TShiftState>(keys | before), button, false);
  FButtons = static_cast<TShiftState>(FButtons & ~ButtonFlag(button));
  // The implicit grab lasts until the last button is up, not just the one that started it.
  if (!FButtons) {
    FImplicit = 0;
    FHeldOnDesktop = false;
  }
}

void THeadlessBackend::GrabPointer(TNativeWindow window) {
  if (!Find(window)) return;
  Record("GrabPointer", {Id(window)});
  FGrab = window;
}

void THeadlessBackend::UngrabPointer() {
  Record("UngrabPointer", {});
  // As XUngrabPointer: the implicit grab of a held button ends too.
  FGrab = 0;
  FImplicit = 0;
}

// Writes no log entry: the grab ends as a consequence of hiding or destroying, not by a call to
// UngrabPointer.
void THeadlessBackend::DropGrabsOf(TNativeWindow window) {
  if (FGrab == window) FGrab = 0;
  if (FImplicit == window) FImplicit = 0;
}

// --- Window manager and server ---------------------------------------------------------------------

void THeadlessBackend::ResizeByUser(TNativeWindow window, int clientWidth, int clientHeight) {
  TWindow* w = Find(window);
  // Only top-level windows are the window manager's to resize.
  if (!w || w->Parent) return;
  Place(*w, TRect::FromBounds(w->Bounds.Left, w->Bounds.Top, clientWidth, clientHeight));
  TQueuedEvent e;
  e.Kind = TQueuedEvent::TKind::Resize;
  e.Window = window;
  // A Resize event carries the new client size in X and Y, and Deliver passes them on as such.
  e.X = clientWidth;
  e.Y = clientHeight;
  FQueue.push_back(e);
}

// Only queues the request; the window stays until something destroys it.
void THeadlessBackend::RequestClose(TNativeWindow window) {
  TQueuedEvent e;
  e.Kind = TQueuedEvent::TKind::Close;
  e.Window = window;
  FQueue.push_back(e);
}

void THeadlessBackend::Expose(TNativeWindow window, const TRect& area) {
  TQueuedEvent e;
  e.Kind = TQueuedEvent::TKind::Expose;
  e.Window = window;
  e.Area = area;
  FQueue.push_back(e);
}

// --- Event loop ------------------------------------------------------------------------------------

void THeadlessBackend::Deliver(const TQueuedEvent& e) {
  switch (e.Kind) {
    case TQueuedEvent::TKind::Motion: InputMouseMove(e.Window, e.X, e.Y, e.Shift); break;
    case TQueuedEvent::TKind::Button: InputMouseButton(e.Window, e.Button, e.Down, e.X, e.Y, e.Shift, e.TimeMs); break;
    case TQueuedEvent::TKind::Wheel: InputMouseWheel(e.Window, e.Notches, e.X, e.Y, e.Shift); break;
    case TQueuedEvent::TKind::Leave: InputMouseLeave(e.Window); break;
    case TQueuedEvent::TKind::Key: InputKey(e.Window, e.Key, e.Down, e.Shift); break;
    case TQueuedEvent::TKind::Focus: InputFocusChanged(e.Window, e.Down); break;
    case TQueuedEvent::TKind::Expose: InputExpose(e.Window, e.Area); break;
    case TQueuedEvent::TKind::Resize: InputResized(e.Window, e.X, e.Y); break;
    case TQueuedEvent::TKind::Close: InputCloseRequest(e.Window); break;
  }
}

// Delivers what is queued and returns true, or lets the time limit pass on the backend's own clock
// and returns false. No real time is spent waiting.
bool THeadlessBackend::WaitEvents(std::optional<std::int64_t> timeoutMs) {
  // Runs only when the loop is about to wait; a limit of 0 is a mere poll, while no limit at all
  // counts as waiting. Events that FIdle queues are delivered by this same call.
  if (FQueue.empty() && timeoutMs != 0 && FIdle) FIdle();
  if (!FQueue.empty()) {
    // Popped before delivery: a throwing handler leaves the rest queued.
    while (!FQueue.empty()) {
      // A copy, since its queue entry is gone before the handler runs. Events that handlers queue
      // meanwhile are delivered in this loop as well.
      const TQueuedEvent e = FQueue.front();
      FQueue.pop_front();
      Deliver(e);
    }
    return true;
  }
  if (!timeoutMs) {
    throw Exception(
        "headless backend: the event loop waits without a time limit and nothing is queued: a deadlock "
        "(no event can arrive and no timer runs)");
  }
  // Time moves only here in the loop, by the whole limit: 5000 with a limit of 250 becomes 5250. A
  // negative limit counts as 0, so the clock never runs backwards.
  FNow += std::max<std::int64_t>(*timeoutMs, 0);
  return false;
}

void THeadlessBackend::ShowMessageBox(std::string_view title, std::string_view text, TMessageIcon icon) {
  Record("ShowMessageBox", {static_cast<int>(icon)});
  // Stored before FAnswer runs, so the callback finds its box already in the list. Nothing here
  // waits for a user.
  FBoxes.push_back({std::string(title), std::string(text), icon});
  if (FAnswer) FAnswer(FBoxes.back());
}

}  // namespace tk
