// SPDX-License-Identifier: MIT
// The X11/GLX backend: one Display, windows, events, pointer grabs, GLX contexts and the
// message box. Pixel formats are GLX frame-buffer configurations; since X fixes a window's
// visual when the window is created, setting a pixel format re-creates the window with the
// format's visual under the same TNativeWindow, keeping its parent, children, properties and
// place in the stacking order.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/x11/GlxContexts.h"
#include "toolkit/x11/GlxPixelFormats.h"
#include "toolkit/x11/ServerClock.h"
#include "toolkit/x11/X11Atoms.h"
#include "toolkit/x11/X11ConnectionLoss.h"
#include "toolkit/x11/X11Errors.h"
#include "toolkit/x11/X11Keyboard.h"
#include "toolkit/x11/X11PixelWriter.h"
#include "toolkit/x11/X11TipWindow.h"
#include "toolkit/x11/X11Window.h"

namespace tk {

class TX11Backend final : public IBackend {
 public:
  // `programName` is the window class of its top-level windows and the prefix of its messages
  // on standard error. Throws tk::Exception "cannot open display ..." without a display.
  explicit TX11Backend(std::string programName);
  ~TX11Backend() override;

  TNativeWindow CreateWindow(TNativeWindow parent, const TRect& bounds) override;
  void DestroyWindow(TNativeWindow window) override;
  void SetWindowBounds(TNativeWindow window, const TRect& bounds) override;
  void ShowWindow(TNativeWindow window, bool visible) override;
  void SetWindowTitle(TNativeWindow window, std::string_view utf8) override;
  void SetSizeLimits(TNativeWindow window, TSize minimum, TSize maximum) override;
  void SetWindowIcons(TNativeWindow window, std::span<const TBitmap* const> icons) override;
  void SetWindowCursor(TNativeWindow window, TCursor cursor) override;
  TSize ScreenSize() override;
  void PutPixels(TNativeWindow window, const TBitmap& pixels, const TRect& area) override;

  void GrabPointer(TNativeWindow window) override;
  void UngrabPointer() override;

  void ShowTip(std::string_view utf8, TNativeWindow window, TPoint point) override;
  void HideTip() override;
  Window TipXWindow() const { return FTip ? FTip->XWindow() : None; }  // None until first shown

  bool WaitEvents(std::optional<std::int64_t> timeoutMs) override;
  std::int64_t NowMs() override;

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

  Display* XDisplay() const { return FDisplay.get(); }
  // The X window that stands for `window` now; None when there is none.
  Window XWindow(TNativeWindow window) const;

 private:
  struct TDisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
  };

  TX11Window* Find(TNativeWindow window) const;  // null for unknown or server-destroyed ones
  TX11Window* WindowOfDC(TDCHandle dc) const;
  Window CreateXWindow(Window parent, const TX11Window& w, Visual* visual, int depth, Colormap colormap);
  void ApplyTopLevelProperties(const TX11Window& w);
  void ApplyCursor(const TX11Window& w);
  void UpdateMapping(TX11Window& w);
  void ResizeTopLevel(TX11Window& w, TSize size);
  void ForgetSubtree(TNativeWindow window);
  bool Recreate(TNativeWindow id, TX11Window& w, const XVisualInfo& visual);
  bool GLFailed(std::string why);  // records why, for LastGLError; returns false
  TXPixelWriter& WriterFor(const TX11Window& w);
  TGlxPixelFormats& PixelFormats();
  TGlxContexts& Contexts();

  bool Dispatch(XEvent& event);  // whether it reported anything to the core
  // The keyboard, the focus, the wheel and the pointer leaving: whether it reported anything.
  bool DispatchHand(TNativeWindow id, XEvent& event);
  void CoalesceMotion(XEvent& event);
  bool DrainQueue();

  std::string FProgramName;
  TXConnectionLossHandler FConnectionLoss;  // before the display: it outlives the connection
  std::unique_ptr<Display, TDisplayCloser> FDisplay;
  std::unique_ptr<TXErrorHandler> FErrors;
  int FScreen = 0;
  Window FRoot = None;
  TXAtoms FAtoms;
  Cursor FHandCursor = None;
  Cursor FGrabCursor = None;
  Visual* FVisual = nullptr;  // of the windows until a pixel format gives one its own
  int FDepth = 0;
  Colormap FColormap = None;
  std::unique_ptr<TX11Keyboard> FKeyboard;
  std::unique_ptr<TX11TipWindow> FTip;  // made on first use

  std::map<TNativeWindow, std::unique_ptr<TX11Window>> FWindows;
  std::unordered_map<Window, TNativeWindow> FByXid;
  TNativeWindow FLastWindow = 0;

  std::map<TDCHandle, TNativeWindow> FDCs;
  TDCHandle FLastDC = 0;
  std::unique_ptr<TGlxPixelFormats> FPixelFormats;  // listed on first use
  std::unique_ptr<TGlxContexts> FContexts;
  std::string FGLError;
  std::map<VisualID, std::unique_ptr<TXPixelWriter>> FWriters;

  TServerClock FClock;
  std::deque<XEvent> FDeferred;  // held back while a message box was open
};

}  // namespace tk
