// SPDX-License-Identifier: MIT
// The in-memory backend of the tests: it behaves like an X server without a window manager.
//
// Windows have bounds, a parent, a mapped flag and a pixel buffer each (PutPixels lands there);
// Screen() composes the mapped ones (children over parents, later siblings over earlier) onto
// the desktop colour. The pointer follows X: an event is reported on the deepest viewable window
// under the pointer, in that window's client coordinates; while a button is held it goes to the
// window the press went to (the implicit grab), and during GrabPointer to the grab window, with
// coordinates that may lie outside it. The pointer leaving a top-level window (nothing held or
// grabbed) is reported to it. Keys go to the window that has the focus, or, while none has it,
// to the top-level window under the pointer (as X's focus that follows the pointer); the wheel
// goes where pointer events go, one report per notch. Nothing reaches the core until it asks: injected events
// wait in a queue that WaitEvents delivers through the Input functions, so a test injects, then
// calls Application->ProcessMessages(). The clock moves only when a test advances it, or when
// the core waits with a timeout and nothing is queued (the clock then jumps to the timeout).
// Waiting without a timeout with nothing queued would block for ever: it throws instead.
//
//   tk::TApplication app;                                   // a fresh tk::Application
//   tk::THeadlessBackend& screen = tk::InstallHeadlessBackend(app);
//   TMyForm* form = nullptr;
//   app.CreateForm(form);
//   form->Show();
//   app.ProcessMessages();                                  // paints
//   screen.MovePointerTo(form->Handle(), 10, 20);
//   screen.Press();                                         // mbLeft
//   screen.Release();
//   app.ProcessMessages();                                  // delivers move, press, release
//   EXPECT_EQ(screen.Screen().Pixel(x, y), tk::clBtnFace);
//   screen.Advance(30);                                     // timers due by now tick at the
//   app.ProcessMessages();                                  // next ProcessMessages
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Keys.h"
#include "toolkit/Types.h"

namespace tk {

class TApplication;

class THeadlessBackend : public IBackend {
 public:
  static constexpr TColor kDesktopColor = 0x3A6EA5;  // the screen where no window is mapped
  static constexpr TSize kDefaultScreen = {1280, 1024};

  explicit THeadlessBackend(TSize screen = kDefaultScreen, std::string programName = {});
  // The name the application gave when it made this backend (CreatePlatformBackend); it has no
  // other use here.
  const std::string& ProgramName() const { return FProgramName; }

  // --- Windows, as tests see them ---------------------------------------------------------------
  struct TWindow {
    TNativeWindow Parent = 0;
    std::vector<TNativeWindow> Children;  // in creation order, later ones on top
    TRect Bounds;                         // on the screen for a top-level window, else in the parent's client area
    bool Mapped = false;
    TBitmap Pixels;    // the window's contents, at its size; black until something is put there
    int PutCount = 0;  // PutPixels calls on this window
    std::string Title;
    TSize MinSize, MaxSize;  // the size limits last set (0: none)
    int IconCount = 0;
    TCursor Cursor = crDefault;
    int PixelFormat = 0;  // 0 until SetPixelFormat succeeds
  };
  const TWindow* Window(TNativeWindow window) const;   // null for a window never made or destroyed
  std::vector<TNativeWindow> TopLevelWindows() const;  // live ones, in creation order
  bool Viewable(TNativeWindow window) const;           // mapped, and so are all its ancestors
  TPoint ScreenOrigin(TNativeWindow window) const;     // of its client area
  TNativeWindow WindowAt(TPoint screen) const;         // the deepest viewable window there, or 0
  TBitmap Screen() const;                              // the composed screen

  // --- Injection: pointer ------------------------------------------------------------------------
  // Each queues what an X server would report (or nothing, when the pointer is over no window
  // and nothing is grabbed). `keys` are the modifier flags (ssShift, ssCtrl, ssAlt); the held
  // buttons are added as X adds them: the state before the event.
  void MovePointer(TPoint screen, TShiftState keys = 0);
  void MovePointerTo(TNativeWindow window, int x, int y, TShiftState keys = 0);  // window's client coordinates
  void Press(TMouseButton button = mbLeft, TShiftState keys = 0);
  void Release(TMouseButton button = mbLeft, TShiftState keys = 0);
  TPoint Pointer() const { return FPointer; }
  TNativeWindow GrabWindow() const { return FGrab; }  // the active grab, or 0
  void Wheel(int notches, TShiftState keys = 0);      // positive away from the user

  // --- Injection: keyboard -----------------------------------------------------------------------
  // A key held down is pressed again for each of the platform's repeats: PressKey again, without
  // a ReleaseKey between (as X does with detectable autorepeat).
  void PressKey(TKey key, TShiftState keys = 0);
  void ReleaseKey(TKey key, TShiftState keys = 0);
  // The window manager gives `window` the keyboard focus (0: to none); both are told.
  void Focus(TNativeWindow window);
  TNativeWindow FocusWindow() const { return FFocus; }

  // --- The tip window ----------------------------------------------------------------------------
  struct TTip {
    bool Shown = false;
    std::string Text;
    TPoint At;  // its top-left corner on the screen
  };
  const TTip& Tip() const { return FTip; }

  // --- Injection: window manager and server ------------------------------------------------------
  // The user resizes a top-level window: it takes the size at once, whatever its limits (there is
  // no window manager to enforce them), and the core hears of it.
  void ResizeByUser(TNativeWindow window, int clientWidth, int clientHeight);
  void RequestClose(TNativeWindow window);               // WM_DELETE_WINDOW
  void Expose(TNativeWindow window, const TRect& area);  // contents lost

  // --- Event queue and clock ---------------------------------------------------------------------
  // What waits for WaitEvents, as the core will hear it.
  struct TQueuedEvent {
    enum class TKind { Motion, Button, Wheel, Leave, Key, Focus, Expose, Resize, Close };
    TKind Kind = TKind::Motion;
    TNativeWindow Window = 0;
    int X = 0, Y = 0;  // the pointer in the window's client coordinates, or the new client size
    TShiftState Shift = 0;
    TMouseButton Button = mbLeft;
    bool Down = false;  // a button or key pressed; the focus gained
    int Notches = 0;    // of a Wheel
    TKey Key = 0;
    std::int64_t TimeMs = 0;
    TRect Area;  // of an Expose
  };
  const std::deque<TQueuedEvent>& Queue() const { return FQueue; }
  void Advance(std::int64_t ms) { FNow += ms; }
  // Runs when the core is about to wait (timeout not 0) and nothing is queued; it may inject
  // events (a script for Run). Events it queues are delivered at once.
  void SetIdleHandler(std::function<void()> handler) { FIdle = std::move(handler); }

  // --- Message boxes -----------------------------------------------------------------------------
  struct TMessageBox {
    std::string Title;
    std::string Text;
    TMessageIcon Icon;
  };
  const std::vector<TMessageBox>& MessageBoxes() const { return FBoxes; }
  // Runs while a box is up (before ShowMessageBox returns), standing for the user who closes it.
  void SetMessageBoxHandler(std::function<void(const TMessageBox&)> handler) { FAnswer = std::move(handler); }

  // --- GL --------------------------------------------------------------------------------------
  // One device context per window (GetDC gives the same one each time). ChoosePixelFormat gives
  // 1; SetPixelFormat succeeds once per window; CreateContext needs the pixel format set.
  int SwapCount(TDCHandle dc) const;
  TDCHandle CurrentDC() const { return FCurrentDC; }
  TRCHandle CurrentContext() const { return FCurrentRC; }
  bool ContextAlive(TRCHandle rc) const { return FContexts.count(rc) != 0; }
  int MakeCurrentCount() const { return FMakeCurrentCount; }
  // Stands for a platform without OpenGL: from now on ChoosePixelFormat finds no format, and
  // LastGLError tells `reason`.
  void RefuseGL(std::string reason) { FRefusedGL = std::move(reason); }

  // --- Call log ----------------------------------------------------------------------------------
  // Every call the core made, except NowMs, WaitEvents and ScreenSize, e.g. "GrabPointer(3)",
  // "UngrabPointer()", "ShowWindow(2,1)", "PutPixels(2,0,0,10,10)", "SwapBuffers(65538)".
  const std::vector<std::string>& Log() const { return FLog; }
  void ClearLog() { FLog.clear(); }

  // --- IBackend --------------------------------------------------------------------------------
  TNativeWindow CreateWindow(TNativeWindow parent, const TRect& bounds) override;
  void DestroyWindow(TNativeWindow window) override;
  void SetWindowBounds(TNativeWindow window, const TRect& bounds) override;
  void ShowWindow(TNativeWindow window, bool visible) override;
  void SetWindowTitle(TNativeWindow window, std::string_view utf8) override;
  void SetSizeLimits(TNativeWindow window, TSize minimum, TSize maximum) override;
  void SetWindowIcons(TNativeWindow window, std::span<const TBitmap* const> icons) override;
  void SetWindowCursor(TNativeWindow window, TCursor cursor) override;
  TSize ScreenSize() override { return FScreen; }
  void PutPixels(TNativeWindow window, const TBitmap& pixels, const TRect& area) override;
  void GrabPointer(TNativeWindow window) override;
  void UngrabPointer() override;
  void ShowTip(std::string_view utf8, TNativeWindow window, TPoint point) override;
  void HideTip() override;
  bool WaitEvents(std::optional<std::int64_t> timeoutMs) override;
  std::int64_t NowMs() override { return FNow; }
  void ShowMessageBox(std::string_view title, std::string_view text, TMessageIcon icon) override;
  TDCHandle GetDC(TNativeWindow window) override;
  bool ReleaseDC(TNativeWindow window, TDCHandle dc) override;
  int ChoosePixelFormat(TDCHandle dc, const TPixelFormatDescriptor& request) override;
  bool SetPixelFormat(TDCHandle dc, int format, const TPixelFormatDescriptor& request) override;
  TRCHandle CreateContext(TDCHandle dc) override;
  bool MakeCurrent(TDCHandle dc, TRCHandle rc) override;
  bool DeleteContext(TRCHandle rc) override;
  bool SwapBuffers(TDCHandle dc) override;
  std::string LastGLError() override { return FGLError; }

 private:
  TWindow* Find(TNativeWindow window);
  void Place(TWindow& window, const TRect& bounds);  // keeps the contents' top-left part
  TNativeWindow PointerWindow() const;               // where pointer events are reported now
  // Queues a pointer event where X would report it now, if anywhere.
  void QueuePointer(TQueuedEvent::TKind kind, TShiftState shift, TMouseButton button = mbLeft, bool down = false);
  void Deliver(const TQueuedEvent& e);
  void DropGrabsOf(TNativeWindow window);  // a grab window gone or no longer viewable
  TNativeWindow TopLevelOf(TNativeWindow window) const;
  void QueueKey(TKey key, bool down, TShiftState keys);
  void Compose(TBitmap& screen, TNativeWindow window, TPoint origin, const TRect& clip) const;
  // Logs "Name(a,b,...)".
  void Record(std::string_view name, std::initializer_list<std::int64_t> args, std::string_view suffix = {});

  TSize FScreen;
  std::string FProgramName;
  std::map<TNativeWindow, TWindow> FWindows;
  TNativeWindow FNextWindow = 1;
  std::deque<TQueuedEvent> FQueue;
  std::int64_t FNow = 0;
  TPoint FPointer;
  TShiftState FButtons = 0;     // ssLeft, ssRight, ssMiddle held
  TNativeWindow FImplicit = 0;  // the window a held button's press went to
  bool FHeldOnDesktop = false;  // a held button was pressed over no window of ours
  TNativeWindow FGrab = 0;
  TNativeWindow FPointerTop = 0;  // the top-level window the pointer was last over
  TNativeWindow FFocus = 0;
  TTip FTip;
  std::function<void()> FIdle;
  std::vector<TMessageBox> FBoxes;
  std::function<void(const TMessageBox&)> FAnswer;
  std::map<TDCHandle, TNativeWindow> FDCs;
  std::map<TRCHandle, TDCHandle> FContexts;  // the DC each context was made for
  std::map<TDCHandle, int> FSwaps;
  std::string FRefusedGL;  // empty: GL works
  std::string FGLError;
  TRCHandle FNextContext = 0x20001;
  TDCHandle FCurrentDC = 0;
  TRCHandle FCurrentRC = 0;
  int FMakeCurrentCount = 0;
  std::vector<std::string> FLog;
};

// Gives `application` a new headless backend and returns it (it stays owned by the application).
THeadlessBackend& InstallHeadlessBackend(TApplication& application, TSize screen = THeadlessBackend::kDefaultScreen);

}  // namespace tk
