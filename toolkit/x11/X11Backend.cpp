// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11Backend.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Exception.h"
#include "toolkit/Input.h"
#include "toolkit/x11/GrabCursor.h"
#include "toolkit/x11/SizeLimits.h"
#include "toolkit/x11/WindowIcon.h"
#include "toolkit/x11/X11MessageBox.h"
#include "toolkit/x11/X11Properties.h"

namespace tk {

namespace {

// Connects the toolkit's window, input and GL calls to Xlib and GLX. Calls arrive with a
// TNativeWindow id, which FWindows maps to a record; events arrive with an X window id, which
// FByXid maps back. The two must change together, since Recreate swaps the X window under an
// unchanged id. WaitEvents drains the queue and Dispatch turns events into Input calls. For GL, a
// device context is a handle to a window, used in the order ChoosePixelFormat, SetPixelFormat,
// CreateContext, MakeCurrent.
constexpr int kMaxWindowSide = 32767;
constexpr long kPointerEvents = PointerMotionMask | ButtonPressMask | ButtonReleaseMask;
// Keys reach the top-level window, whatever child the pointer is over: no child selects them.
constexpr long kTopLevelEvents =
    StructureNotifyMask | KeyPressMask | KeyReleaseMask | FocusChangeMask | LeaveWindowMask | PropertyChangeMask;
// How long the first map waits for a window manager to tell its frame.
constexpr std::chrono::milliseconds kFrameAnswerTime{500};

// X refuses windows of zero size; an empty window stays unmapped at 1 x 1 instead.
unsigned Side(int v) { return static_cast<unsigned>(std::clamp(v, 1, kMaxWindowSide)); }

// Maps the core protocol's modifier and button bits one by one; bits without a counterpart here,
// such as LockMask, drop out.
TShiftState ShiftFrom(unsigned state) {
  TShiftState s = 0;
  if (state & ShiftMask) s |= ssShift;
  if (state & ControlMask) s |= ssCtrl;
  if (state & Mod1Mask) s |= ssAlt;
  if (state & Button1Mask) s |= ssLeft;
  if (state & Button2Mask) s |= ssMiddle;
  if (state & Button3Mask) s |= ssRight;
  return s;
}

std::optional<TMouseButton> ButtonFrom(unsigned button) {
  switch (button) {
    case Button1: return mbLeft;
    case Button2: return mbMiddle;
    case Button3: return mbRight;
    default: return std::nullopt;  // the wheel (4 to 7) and extra buttons
  }
}

// Our pixels need a TrueColor or DirectColor visual. Where the screen's default is another (an
// 8-bit PseudoColor screen), windows take the deepest TrueColor visual it has, if any.
XVisualInfo WindowVisual(Display* display, int screen) {
  XVisualInfo chosen{};
  // For the default visual only these two fields are filled in, and the constructor reads no
  // others.
  chosen.visual = DefaultVisual(display, screen);
  chosen.depth = DefaultDepth(display, screen);
  if (chosen.visual->c_class == TrueColor || chosen.visual->c_class == DirectColor) return chosen;
  XVisualInfo wanted{};
  wanted.screen = screen;
  wanted.c_class = TrueColor;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &wanted, &count);
  for (int i = 0; i < count; ++i) {
    // While the choice is not TrueColor the bar is depth 0, so the first match replaces it
    // whatever its depth. After that only a strictly deeper one wins: of 16, 24 and 24 the first
    // 24 is kept.
    if (found[i].depth > (chosen.visual->c_class == TrueColor ? chosen.depth : 0)) chosen = found[i];
  }
  if (found) XFree(found);
  return chosen;
}

TShiftState ButtonFlag(TMouseButton b) { return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle; }

}  // namespace

std::unique_ptr<IBackend> CreatePlatformBackend(std::string_view programName) {
  return std::make_unique<TX11Backend>(std::string(programName));
}

TX11Backend::TX11Backend(std::string programName)
    : FProgramName(std::move(programName)), FConnectionLoss(FProgramName) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw Exception("cannot open display \"" + std::string(XDisplayName(nullptr)) + "\"");
  FDisplay.reset(display);
  FErrors = std::make_unique<TXErrorHandler>(display, FProgramName);
  FScreen = DefaultScreen(display);
  FRoot = RootWindow(display, FScreen);
  FAtoms = TXAtoms::Intern(display);
  const XVisualInfo visual = WindowVisual(display, FScreen);
  FVisual = visual.visual;
  FDepth = visual.depth;
  // A window's colormap must belong to its visual, so a visual other than the default needs a
  // colormap of our own, which the destructor frees. The screen's default one is not ours to free.
  FColormap = FVisual == DefaultVisual(display, FScreen) ? DefaultColormap(display, FScreen)
                                                         : XCreateColormap(display, FRoot, FVisual, AllocNone);
  FKeyboard = std::make_unique<TX11Keyboard>(display);
}

TX11Backend::~TX11Backend() {
  Display* display = FDisplay.get();
  FContexts.reset();  // unbound and destroyed before their windows go
  for (auto& [id, w] : FWindows) {
    // A child dies with its parent.
    const TX11Window* parent = w->Parent ? Find(w->Parent) : nullptr;
    // Xid is not cleared in this loop, so Find still returns a parent whose X window has just been
    // destroyed, and the child is skipped in either order of the map.
    if (w->Xid && !parent) XDestroyWindow(display, w->Xid);
    if (w->OwnColormap) XFreeColormap(display, w->OwnColormap);
  }
  if (FHandCursor) XFreeCursor(display, FHandCursor);
  if (FGrabCursor) XFreeCursor(display, FGrabCursor);
  FTip.reset();
  if (FColormap != DefaultColormap(display, FScreen)) XFreeColormap(display, FColormap);
  FWriters.clear();
  FPixelFormats.reset();
  // Errors of the last requests still reach our handler, not Xlib's, which would exit.
  XSync(display, False);
}

// --- Windows ------------------------------------------------------------------------------------

TX11Window* TX11Backend::Find(TNativeWindow window) const {
  // A record can outlive its X window: ForgetSubtree clears Xid when a parent goes, but the entry
  // stays until DestroyWindow is called for it. Such a window counts as absent here, so callers
  // need a single null check.
  auto it = FWindows.find(window);
  return it == FWindows.end() || it->second->Xid == None ? nullptr : it->second.get();
}

Window TX11Backend::XWindow(TNativeWindow window) const {
  const TX11Window* w = Find(window);
  return w ? w->Xid : None;
}

Window TX11Backend::CreateXWindow(Window parent, const TX11Window& w, Visual* visual, int depth, Colormap colormap) {
  XSetWindowAttributes a{};
  a.background_pixmap = None;  // we paint every pixel; no flash of a background first
  // A border pixel and a colormap are given explicitly because the defaults are copied from the
  // parent, which fails with BadMatch when the new window's depth or visual differs from the
  // parent's.
  a.border_pixel = 0;
  a.colormap = colormap;
  a.event_mask = ExposureMask | kPointerEvents | (w.TopLevel() ? kTopLevelEvents : 0);
  const TRect placed = w.Placed();
  return XCreateWindow(FDisplay.get(), parent, placed.Left, placed.Top, Side(placed.Width()), Side(placed.Height()), 0,
                       depth, InputOutput, visual, CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask, &a);
}

// Sets the window manager's properties from the record alone, so it serves a new window as well as
// the one Recreate puts in place of an old one.
void TX11Backend::ApplyTopLevelProperties(const TX11Window& w) {
  Display* display = FDisplay.get();
  SetWindowClass(display, w.Xid, FProgramName);
  SetDeleteProtocol(display, FAtoms, w.Xid);
  SetInputHint(display, w.Xid, true);
  SetNormalHints(display, w.Xid, w.Placed(), w.MinSize, w.MaxSize);
  SetWindowName(display, FAtoms, w.Xid, w.Title);
  if (!w.Icon.empty()) SetWindowIcon(display, FAtoms, w.Xid, w.Icon);
}

void TX11Backend::ApplyCursor(const TX11Window& w) {
  if (w.Cursor == crHandPoint) {
    // Each cursor is made on first use, then shared by all windows until the destructor frees it.
    if (!FHandCursor) FHandCursor = XCreateFontCursor(FDisplay.get(), XC_hand2);
    XDefineCursor(FDisplay.get(), w.Xid, FHandCursor);
  } else if (w.Cursor == crHandGrab) {
    if (!FGrabCursor) FGrabCursor = CreateGrabCursor(FDisplay.get());
    XDefineCursor(FDisplay.get(), w.Xid, FGrabCursor);
  } else {
    XUndefineCursor(FDisplay.get(), w.Xid);
  }
}

TNativeWindow TX11Backend::CreateWindow(TNativeWindow parent, const TRect& bounds) {
  Window parentXid = FRoot;
  if (parent) {
    const TX11Window* p = Find(parent);
    if (!p) return 0;
    parentXid = p->Xid;
  }
  auto w = std::make_unique<TX11Window>();
  w->Parent = parent;
  w->Bounds = bounds;
  // Starting from the requested size keeps the ConfigureNotify that merely confirms it from being
  // reported as a resize.
  w->KnownSize = {bounds.Width(), bounds.Height()};
  w->VisualType = FVisual;
  w->Depth = FDepth;
  w->Xid = CreateXWindow(parentXid, *w, w->VisualType, w->Depth, FColormap);
  if (!w->Xid) return 0;
  if (w->TopLevel()) ApplyTopLevelProperties(*w);
  // Ids count up and are not taken again after a window is destroyed, so a stale id finds nothing
  // rather than a newer window.
  const TNativeWindow id = ++FLastWindow;
  FByXid[w->Xid] = id;
  FWindows[id] = std::move(w);
  return id;
}

// Recurses through the descendants and marks them as gone. It neither adds nor erases entries of
// FWindows, so the loops of the outer calls stay valid; the records remain for their own
// DestroyWindow calls.
void TX11Backend::ForgetSubtree(TNativeWindow window) {
  for (auto& [id, w] : FWindows) {
    if (w->Parent != window || w->Xid == None) continue;
    if (FContexts) FContexts->ForgetDrawable(w->Xid);
    FByXid.erase(w->Xid);
    w->Xid = None;  // the server destroys it with its parent
    w->Mapped = false;
    if (w->OwnColormap) XFreeColormap(FDisplay.get(), w->OwnColormap);
    w->OwnColormap = None;
    ForgetSubtree(id);
  }
}

void TX11Backend::DestroyWindow(TNativeWindow window) {
  auto it = FWindows.find(window);
  if (it == FWindows.end()) return;
  TX11Window& w = *it->second;
  ForgetSubtree(window);
  // Xid is None here when the window went down with its parent; then just the record and its
  // device contexts are left to remove.
  if (w.Xid) {
    if (FContexts) FContexts->ForgetDrawable(w.Xid);
    XDestroyWindow(FDisplay.get(), w.Xid);
    FByXid.erase(w.Xid);
  }
  if (w.OwnColormap) XFreeColormap(FDisplay.get(), w.OwnColormap);
  // Handles to this window stop resolving. Those of its children stay listed, but WindowOfDC gives
  // null for them because Find rejects a record without an X window.
  std::erase_if(FDCs, [window](const auto& dc) { return dc.second == window; });
  FWindows.erase(it);
}

// Brings the server in line with the record, so callers change Visible or Bounds first and then
// call this. A shown window that shrinks to nothing is unmapped, and it is mapped again once it
// has an area, without another ShowWindow.
void TX11Backend::UpdateMapping(TX11Window& w) {
  const bool want = w.Visible && !w.Bounds.IsEmpty();
  if (want == w.Mapped) return;
  if (want) {
    if (w.TopLevel() && !w.FrameAsked) {
      // A manager that tells its frame before the first map lets the frame, not the client,
      // be placed where the core means; one that does not is heard from once it has framed.
      w.FrameAsked = true;
      w.Frame = RequestFrameExtents(FDisplay.get(), FAtoms, w.Xid, kFrameAnswerTime);
      const TRect placed = w.Placed();
      XMoveWindow(FDisplay.get(), w.Xid, placed.Left, placed.Top);
    }
    if (w.TopLevel()) SetNormalHints(FDisplay.get(), w.Xid, w.Placed(), w.MinSize, w.MaxSize);
    XMapWindow(FDisplay.get(), w.Xid);
  } else if (w.TopLevel()) {
    // Besides unmapping, this sends the root window the synthetic UnmapNotify by which a window
    // manager learns that a top-level is withdrawn, even if it was iconified and thus unmapped
    // already.
    XWithdrawWindow(FDisplay.get(), w.Xid, FScreen);
  } else {
    XUnmapWindow(FDisplay.get(), w.Xid);
  }
  w.Mapped = want;
  XFlush(FDisplay.get());
}

void TX11Backend::SetWindowBounds(TNativeWindow window, const TRect& bounds) {
  TX11Window* w = Find(window);
  if (!w) return;
  w->Bounds = bounds;
  if (w->TopLevel()) {
    // The caller knows this size already, so it is recorded now and the server's confirmation is
    // not reported back.
    w->KnownSize = {bounds.Width(), bounds.Height()};
    SetNormalHints(FDisplay.get(), w->Xid, w->Placed(), w->MinSize, w->MaxSize);
    // This is the serial of the XMoveResizeWindow below, so no other request may come between. If
    // it is 120, Dispatch drops a ConfigureNotify with serial 118, which tells of an older size,
    // and takes one with 120.
    w->ConfigureSerial = NextRequest(FDisplay.get());
  }
  const TRect placed = w->Placed();
  XMoveResizeWindow(FDisplay.get(), w->Xid, placed.Left, placed.Top, Side(placed.Width()), Side(placed.Height()));
  UpdateMapping(*w);
}

// Used by Dispatch to put a top-level back within its limits. KnownSize is left alone, unlike in
// SetWindowBounds, because Dispatch has yet to compare it with the new size to decide whether to
// report a change.
void TX11Backend::ResizeTopLevel(TX11Window& w, TSize size) {
  w.Bounds = TRect::FromBounds(w.Bounds.Left, w.Bounds.Top, size.Width, size.Height);
  w.ConfigureSerial = NextRequest(FDisplay.get());
  XResizeWindow(FDisplay.get(), w.Xid, Side(size.Width), Side(size.Height));
}

void TX11Backend::ShowWindow(TNativeWindow window, bool visible) {
  TX11Window* w = Find(window);
  if (!w) return;
  w->Visible = visible;
  UpdateMapping(*w);
}

void TX11Backend::SetWindowTitle(TNativeWindow window, std::string_view utf8) {
  TX11Window* w = Find(window);
  if (!w || !w->TopLevel()) return;
  w->Title = std::string(utf8);
  SetWindowName(FDisplay.get(), FAtoms, w->Xid, w->Title);
}

void TX11Backend::SetSizeLimits(TNativeWindow window, TSize minimum, TSize maximum) {
  TX11Window* w = Find(window);
  if (!w || !w->TopLevel()) return;
  w->MinSize = minimum;
  w->MaxSize = maximum;
  SetNormalHints(FDisplay.get(), w->Xid, w->Placed(), minimum, maximum);
}

void TX11Backend::SetWindowIcons(TNativeWindow window, std::span<const TBitmap* const> icons) {
  TX11Window* w = Find(window);
  if (!w || !w->TopLevel()) return;
  w->Icon = PackWindowIcons(icons);
  SetWindowIcon(FDisplay.get(), FAtoms, w->Xid, w->Icon);
}

void TX11Backend::SetWindowCursor(TNativeWindow window, TCursor cursor) {
  TX11Window* w = Find(window);
  if (!w) return;
  w->Cursor = cursor;
  ApplyCursor(*w);
}

TSize TX11Backend::ScreenSize() {
  return {DisplayWidth(FDisplay.get(), FScreen), DisplayHeight(FDisplay.get(), FScreen)};
}

TXPixelWriter& TX11Backend::WriterFor(const TX11Window& w) {
  // Writers are shared per visual, not per window; a window that Recreate gave another visual gets
  // the writer for that one at its next paint.
  auto& writer = FWriters[XVisualIDFromVisual(w.VisualType)];
  if (!writer) writer = std::make_unique<TXPixelWriter>(FDisplay.get(), w.VisualType, w.Depth);
  return *writer;
}

void TX11Backend::PutPixels(TNativeWindow window, const TBitmap& pixels, const TRect& area) {
  TX11Window* w = Find(window);
  // Pixels for an unmapped window would be lost, as the server does not keep them; mapping it
  // later brings an Expose, which asks for them again.
  if (!w || !w->Mapped || pixels.Empty()) return;
  WriterFor(*w).Put(w->Xid, pixels.Pixels().data(), pixels.Width(), pixels.Height(), area, {0, 0});
}

// --- Pointer ------------------------------------------------------------------------------------

void TX11Backend::GrabPointer(TNativeWindow window) {
  const TX11Window* w = Find(window);
  if (!w) return;
  // owner_events False: every pointer event is reported to the grabbing window, in its
  // coordinates, wherever the pointer is.
  XGrabPointer(FDisplay.get(), w->Xid, False, static_cast<unsigned>(kPointerEvents), GrabModeAsync, GrabModeAsync, None,
               None, CurrentTime);
}

void TX11Backend::UngrabPointer() {
  XUngrabPointer(FDisplay.get(), CurrentTime);
  // Flushed at once, so the pointer is free for other clients even if the program is slow to
  // return to the event loop.
  XFlush(FDisplay.get());
}

// --- Event loop ---------------------------------------------------------------------------------

std::int64_t TX11Backend::NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  // Whole milliseconds, rounded down: 12 s and 345678901 ns give 12345.
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void TX11Backend::CoalesceMotion(XEvent& event) {
  // Only the last of a run of moves matters; the run ends at any other event.
  Display* display = FDisplay.get();
  // QueuedAlready counts just the events Xlib has read already, so this neither waits nor reads
  // the connection, and XPeekEvent, which blocks on an empty queue, has one to look at. Moves to x
  // = 10, 12 and 15 followed by a press become one move to 15, then the press.
  while (XEventsQueued(display, QueuedAlready) > 0) {
    XEvent next;
    XPeekEvent(display, &next);
    if (next.type != MotionNotify || next.xmotion.window != event.xmotion.window ||
        next.xmotion.state != event.xmotion.state)
      break;
    XNextEvent(display, &event);
  }
}

bool TX11Backend::DrainQueue() {
  bool delivered = false;
  // When the queue is empty XPending also flushes the output buffer, so requests made by the
  // handlers are sent before WaitEvents goes to sleep.
  while (XPending(FDisplay.get()) > 0) {
    XEvent event;
    XNextEvent(FDisplay.get(), &event);
    if (event.type == MotionNotify) CoalesceMotion(event);
    if (Dispatch(event)) delivered = true;
  }
  return delivered;
}

// Gives true once something was reported and false when the time runs out. Without a timeout it
// waits as long as it takes; with zero or less it handles what is pending and returns.
bool TX11Backend::WaitEvents(std::optional<std::int64_t> timeoutMs) {
  bool delivered = false;
  // One at a time: a handler that throws leaves the rest for the next call.
  while (!FDeferred.empty()) {
    XEvent event = FDeferred.front();
    FDeferred.pop_front();
    // Dispatch stands on the left so that it still runs when an earlier event has set delivered.
    delivered = Dispatch(event) || delivered;
  }
  if (DrainQueue() || delivered) return true;
  const std::optional<std::int64_t> deadline =
      timeoutMs ? std::optional<std::int64_t>(NowMs() + std::max<std::int64_t>(0, *timeoutMs)) : std::nullopt;
  for (;;) {
    int wait = -1;
    if (deadline) {
      // Measured against a fixed deadline, so events that are not reported cannot stretch the
      // wait.
      const std::int64_t remaining = *deadline - NowMs();
      if (remaining <= 0) return false;
      // A longer time is cut to what an int holds; the loop then waits for the rest.
      wait = static_cast<int>(std::min<std::int64_t>(remaining, INT_MAX));
    }
    PollConnection(FDisplay.get(), wait);
    // Events we do not report (a map, a reparent) do not end the wait.
    if (DrainQueue()) return true;
  }
}

// The result says whether anything was reported, which is what ends WaitEvents. Events still
// queued for a window already destroyed find no entry in FByXid and are dropped.
bool TX11Backend::Dispatch(XEvent& event) {
  auto found = FByXid.find(event.xany.window);
  if (found == FByXid.end()) return false;
  const TNativeWindow id = found->second;
  switch (event.type) {
    case KeyPress:
    case KeyRelease:
    case FocusIn:
    case FocusOut:
    case LeaveNotify: return DispatchHand(id, event);
    case MotionNotify:
      InputMouseMove(id, event.xmotion.x, event.xmotion.y, ShiftFrom(event.xmotion.state));
      return true;
    case ButtonPress:
    case ButtonRelease: {
      if (event.xbutton.button == Button4 || event.xbutton.button == Button5) return DispatchHand(id, event);
      const auto button = ButtonFrom(event.xbutton.button);
      if (!button) return false;
      const bool down = event.type == ButtonPress;
      // X gives the state before the event; we report it after, with the button held or not.
      TShiftState shift = ShiftFrom(event.xbutton.state);
      // Pressing left with nothing held comes with an empty state and is reported with ssLeft; its
      // release comes with Button1Mask set and is reported without ssLeft.
      shift = down ? (shift | ButtonFlag(*button)) : (shift & ~ButtonFlag(*button));
      InputMouseButton(id, *button, down, event.xbutton.x, event.xbutton.y, shift,
                       FClock.Map(static_cast<std::uint32_t>(event.xbutton.time), NowMs()));
      return true;
    }
    case Expose:
      InputExpose(id, TRect::FromBounds(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height));
      return true;
    case ConfigureNotify: {
      TX11Window* w = Find(id);
      if (!w || !w->TopLevel() || event.xconfigure.window != w->Xid) return false;
      if (event.xconfigure.serial < w->ConfigureSerial) return false;  // overtaken by our own resize
      const TSize got{event.xconfigure.width, event.xconfigure.height};
      const TSize size = ClampToLimits(got, w->MinSize, w->MaxSize);
      // Nobody else keeps the limits when no window manager runs.
      if (size != got) ResizeTopLevel(*w, size);
      // The comparison uses the clamped size, not the one the event brought. With a minimum width
      // of 200 and a known width of 200, an event with 150 and the same height sends the window
      // back to 200 and reports nothing.
      if (size == w->KnownSize) return false;
      w->KnownSize = size;
      // Left and top stay as they were set, since the event's position can be relative to the
      // window manager's frame rather than to the screen.
      w->Bounds = TRect::FromBounds(w->Bounds.Left, w->Bounds.Top, size.Width, size.Height);
      InputResized(id, size.Width, size.Height);
      return true;
    }
    case PropertyNotify: {
      // A manager that did not tell its frame before the map: the frame is placed once known.
      TX11Window* w = Find(id);
      if (!w || !w->TopLevel() || w->Frame || event.xproperty.atom != FAtoms.NetFrameExtents) return false;
      w->Frame = ReadFrameExtents(FDisplay.get(), FAtoms, w->Xid);
      if (w->Frame) {
        const TRect placed = w->Placed();
        XMoveWindow(FDisplay.get(), w->Xid, placed.Left, placed.Top);
      }
      return false;
    }
    case ClientMessage:
      if (event.xclient.message_type != FAtoms.WmProtocols ||
          static_cast<Atom>(event.xclient.data.l[0]) != FAtoms.WmDeleteWindow)
        return false;
      // This only passes the wish on: the X window stays until DestroyWindow is called.
      InputCloseRequest(id);
      return true;
    default: return false;
  }
}

// --- Keyboard, wheel and tip ----------------------------------------------------------------------

bool TX11Backend::DispatchHand(TNativeWindow id, XEvent& event) {
  switch (event.type) {
    case ButtonPress:  // a notch of the wheel; its release says nothing more
      InputMouseWheel(id, event.xbutton.button == Button4 ? 1 : -1, event.xbutton.x, event.xbutton.y,
                      ShiftFrom(event.xbutton.state));
      return true;
    case KeyPress:
    case KeyRelease: {
      const auto report = FKeyboard->Translate(event.xkey);
      if (!report) return false;
      InputKey(id, report->Key, report->Down, ShiftFrom(event.xkey.state));
      return true;
    }
    case FocusIn:
    case FocusOut: {
      // Focus moving into our own child or returning after a grab is no change for the window.
      if (event.xfocus.detail == NotifyInferior || event.xfocus.mode == NotifyUngrab) return false;
      const bool in = event.type == FocusIn;
      // The releases of keys still held will go to whichever window has the focus next, so the
      // keyboard is told before the loss is reported.
      if (!in) FKeyboard->FocusLost();
      InputFocusChanged(id, in);
      return true;
    }
    case LeaveNotify:
      // Crossings caused by a grab starting or ending, and moves into one of our own children, do
      // not mean that the pointer has left the window.
      if (event.xcrossing.mode != NotifyNormal || event.xcrossing.detail == NotifyInferior) return false;
      InputMouseLeave(id);
      return true;
    default: return false;
  }
}

void TX11Backend::ShowTip(std::string_view utf8, TNativeWindow window, TPoint point) {
  TPoint screen = point;
  // Without a window the point is taken as screen coordinates already. For a window that is gone
  // no tip is shown.
  if (window) {
    const TX11Window* w = Find(window);
    if (!w) return;
    Window child = None;
    XTranslateCoordinates(FDisplay.get(), w->Xid, FRoot, point.X, point.Y, &screen.X, &screen.Y, &child);
  }
  if (!FTip) FTip = std::make_unique<TX11TipWindow>(FDisplay.get(), FAtoms, FProgramName);
  FTip->Show(utf8, screen);
}

void TX11Backend::HideTip() {
  if (FTip) FTip->Hide();
}

// --- Message box --------------------------------------------------------------------------------

void TX11Backend::ShowMessageBox(std::string_view title, std::string_view text, TMessageIcon icon) {
  // A grab left by a capture would keep the pointer from the box.
  XUngrabPointer(FDisplay.get(), CurrentTime);
  Window owner = None;
  std::optional<TRect> ownerBounds;
  // The first mapped top-level in the map's order becomes the owner; with none, the box gets no
  // owner and no bounds.
  for (const auto& [id, w] : FWindows) {
    if (w->TopLevel() && w->Mapped && w->Xid) {
      owner = w->Xid;
      ownerBounds = w->Bounds;
      break;
    }
  }
  TX11MessageBox box(FDisplay.get(), FAtoms, title, text, icon, owner, ownerBounds);
  // WaitEvents dispatches what is in FDeferred before it reads the queue, so events put there keep
  // their place ahead of later ones.
  box.Run(FDeferred);
}

// --- OpenGL -------------------------------------------------------------------------------------

TGlxPixelFormats& TX11Backend::PixelFormats() {
  if (!FPixelFormats) FPixelFormats = std::make_unique<TGlxPixelFormats>(FDisplay.get(), FScreen);
  return *FPixelFormats;
}

TX11Window* TX11Backend::WindowOfDC(TDCHandle dc) const {
  auto it = FDCs.find(dc);
  return it == FDCs.end() ? nullptr : Find(it->second);
}

// Returns false so that a bool method can record the reason and fail in one return statement.
bool TX11Backend::GLFailed(std::string why) {
  FGLError = std::move(why);
  return false;
}

TDCHandle TX11Backend::GetDC(TNativeWindow window) {
  if (!Find(window)) {
    GLFailed("the window has no X window");
    return 0;
  }
  // A window may have several handles at once. They share its pixel format, which is kept in the
  // window's record.
  FDCs[++FLastDC] = window;
  return FLastDC;
}

bool TX11Backend::ReleaseDC(TNativeWindow window, TDCHandle dc) {
  auto it = FDCs.find(dc);
  if (it == FDCs.end() || it->second != window) return false;
  FDCs.erase(it);
  return true;
}

int TX11Backend::ChoosePixelFormat(TDCHandle dc, const TPixelFormatDescriptor& request) {
  if (!WindowOfDC(dc)) {
    GLFailed("no device context");
    return 0;
  }
  TGlxPixelFormats& formats = PixelFormats();
  if (formats.Count() == 0) {
    GLFailed(formats.Missing());
    return 0;
  }
  const int format = formats.Choose(request);
  if (format == 0) GLFailed("no GLX frame-buffer configuration of the screen fits the request");
  return format;
}

bool TX11Backend::SetPixelFormat(TDCHandle dc, int format, const TPixelFormatDescriptor&) {
  TX11Window* w = WindowOfDC(dc);
  // Tested ahead of the window, since GLFailed would overwrite the reason recorded by
  // ChoosePixelFormat.
  if (format == 0) return false;  // ChoosePixelFormat has told why
  if (!w) return GLFailed("no device context");
  if (w->PixelFormat != 0) return GLFailed("the window has a pixel format already");
  if (!PixelFormats().DrawsToWindow(format))
    return GLFailed("pixel format " + std::to_string(format) + " draws to no window");
  auto visual = PixelFormats().Visual(format);
  if (!visual) return GLFailed("pixel format " + std::to_string(format) + " has no X visual");
  // X fixes the visual and depth of a window when it is created, so a format with another visual
  // or depth needs a new window. If both match, the present one is kept.
  const bool same = visual->visualid == XVisualIDFromVisual(w->VisualType) && visual->depth == w->Depth;
  if (!same && !Recreate(FDCs.at(dc), *w, *visual)) return false;
  w->PixelFormat = format;
  return true;
}

// Replaces the X window behind an id by one with another visual. The new window is made and
// checked before the old one is touched, so a failure leaves the window and its record as they
// were. Children must move before the old window is destroyed, or they would go with it.
bool TX11Backend::Recreate(TNativeWindow id, TX11Window& w, const XVisualInfo& visual) {
  Display* display = FDisplay.get();
  const TX11Window* parent = w.Parent ? Find(w.Parent) : nullptr;
  const Window parentXid = parent ? parent->Xid : FRoot;
  const Window old = w.Xid;
  Colormap colormap = None;
  Window fresh = None;
  {
    TXErrorTrap trap(display);
    colormap = XCreateColormap(display, FRoot, visual.visual, AllocNone);
    fresh = CreateXWindow(parentXid, w, visual.visual, visual.depth, colormap);
    const auto& error = trap.Check();
    if (error || !fresh) {
      // Xlib hands out the id before the server has answered, so a nonzero one does not prove that
      // the window exists. The destroy is therefore sent while the trap is still in place.
      if (fresh) XDestroyWindow(display, fresh);
      XFreeColormap(display, colormap);
      return GLFailed(error ? error->Text : "no window with the pixel format's visual");
    }
  }
  // The children move over, bottom first, so their stacking order stays.
  Window root = None, oldParent = None, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, old, &root, &oldParent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a{};
      // Reparenting keeps a child's X id, so its record and its FByXid entry need no change;
      // passing its own x and y keeps it where it was.
      if (XGetWindowAttributes(display, children[i], &a)) XReparentWindow(display, children[i], fresh, a.x, a.y);
    }
    if (children) XFree(children);
  }
  {
    // Into the old window's place among its siblings. A window manager may have framed a
    // top-level, so they are siblings no more: it then stays on top, which is still a window.
    TXErrorTrap trap(display);
    XWindowChanges changes{};
    changes.sibling = old;
    changes.stack_mode = Above;
    XConfigureWindow(display, fresh, CWSibling | CWStackMode, &changes);
  }

  // Done while the old window still exists and before the record takes the new id, as in
  // DestroyWindow.
  if (FContexts) FContexts->ForgetDrawable(old);
  XDestroyWindow(display, old);
  FByXid.erase(old);
  if (w.OwnColormap) XFreeColormap(display, w.OwnColormap);
  w.Xid = fresh;
  w.VisualType = visual.visual;
  w.Depth = visual.depth;
  w.OwnColormap = colormap;
  FByXid[fresh] = id;
  // Properties and cursor belonged to the old X window and went with it, so they are set again
  // from the record.
  if (w.TopLevel()) ApplyTopLevelProperties(w);
  ApplyCursor(w);
  // The record already says mapped, so UpdateMapping would see nothing to do; the new window has
  // to be mapped directly.
  if (w.Mapped) XMapWindow(display, fresh);
  return true;
}

TGlxContexts& TX11Backend::Contexts() {
  if (!FContexts) FContexts = std::make_unique<TGlxContexts>(FDisplay.get(), FScreen);
  return *FContexts;
}

TRCHandle TX11Backend::CreateContext(TDCHandle dc) {
  const TX11Window* w = WindowOfDC(dc);
  if (!w) {
    GLFailed("no device context");
    return 0;
  }
  if (w->PixelFormat == 0) return 0;  // SetPixelFormat or ChoosePixelFormat has told why
  const TRCHandle rc = Contexts().Create(PixelFormats().Config(w->PixelFormat));
  if (rc == 0) GLFailed(Contexts().LastError());
  return rc;
}

bool TX11Backend::MakeCurrent(TDCHandle dc, TRCHandle rc) {
  // Handle 0 unbinds the current context. If no context was ever asked for there is nothing to
  // unbind, which counts as success and does not set up TGlxContexts.
  if (rc == 0) return FContexts ? FContexts->MakeCurrent(None, 0) : true;
  const TX11Window* w = WindowOfDC(dc);
  if (!w || w->PixelFormat == 0) return false;
  // GLFailed runs only when the binding fails, and its false then becomes the result.
  return Contexts().MakeCurrent(w->Xid, rc) || GLFailed(Contexts().LastError());
}

bool TX11Backend::DeleteContext(TRCHandle rc) { return FContexts && FContexts->Delete(rc); }

bool TX11Backend::SwapBuffers(TDCHandle dc) {
  const TX11Window* w = WindowOfDC(dc);
  if (!w || w->PixelFormat == 0) return false;
  // Does nothing for a format without a back buffer, and the result is still true.
  glXSwapBuffers(FDisplay.get(), w->Xid);
  return true;
}

}  // namespace tk
