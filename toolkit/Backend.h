// SPDX-License-Identifier: MIT
// The one interface between the toolkit core and a native backend (X11, or the in-memory
// headless backend of the tests). The core calls down through IBackend; a backend calls up only
// through the Input functions of toolkit/Input.h, never into controls directly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/Types.h"

namespace tk {

class TBitmap;
struct TPixelFormatDescriptor;

// A backend's name for one native window; 0 is none. Chosen by the backend, opaque to the core.
using TNativeWindow = std::uintptr_t;
// A device context (the drawable of one native window) and a GL rendering context; 0 is none.
using TDCHandle = std::uintptr_t;
using TRCHandle = std::uintptr_t;

enum class TMessageIcon : std::uint8_t { miStop, miInformation };

class IBackend {
 public:
  virtual ~IBackend() = default;

  // --- Native windows -------------------------------------------------------------------------
  // A window is created unmapped. `parent` 0 makes a top-level window, whose bounds are in screen
  // coordinates and describe its client area; a child's bounds are in its parent's client area.
  virtual TNativeWindow CreateWindow(TNativeWindow parent, const TRect& bounds) = 0;
  virtual void DestroyWindow(TNativeWindow window) = 0;
  virtual void SetWindowBounds(TNativeWindow window, const TRect& bounds) = 0;
  virtual void ShowWindow(TNativeWindow window, bool visible) = 0;  // map or unmap
  virtual void SetWindowTitle(TNativeWindow window, std::string_view utf8) = 0;
  // Client-size limits of a top-level window; a zero component means no limit on that side.
  virtual void SetSizeLimits(TNativeWindow window, TSize minimum, TSize maximum) = 0;
  virtual void SetWindowIcons(TNativeWindow window, std::span<const TBitmap* const> icons) = 0;
  virtual void SetWindowCursor(TNativeWindow window, TCursor cursor) = 0;
  virtual TSize ScreenSize() = 0;
  // Copies `area` (client coordinates, clipped to the buffer) of `pixels` onto the window.
  virtual void PutPixels(TNativeWindow window, const TBitmap& pixels, const TRect& area) = 0;

  // --- Pointer --------------------------------------------------------------------------------
  // Every pointer event goes to `window` until UngrabPointer, wherever the pointer is.
  virtual void GrabPointer(TNativeWindow window) = 0;
  virtual void UngrabPointer() = 0;

  // --- Tip window -----------------------------------------------------------------------------
  // The one small box of text above every window: its top-left corner at `point` in the client
  // coordinates of `window` (0: on the screen), moved as far as needed to lie on the screen. It
  // takes no input and never the focus; pointer events go to what lies beneath it. Showing it
  // again replaces its text and place.
  virtual void ShowTip(std::string_view utf8, TNativeWindow window, TPoint point) = 0;
  virtual void HideTip() = 0;

  // --- Event loop -----------------------------------------------------------------------------
  // Delivers every pending native event through the Input functions. When none is pending, waits
  // for one up to `timeoutMs` (nothing: without limit; 0: do not wait). Returns whether any event
  // was delivered.
  virtual bool WaitEvents(std::optional<std::int64_t> timeoutMs) = 0;
  // Monotonic milliseconds; the headless backend's clock moves only when a test moves it.
  virtual std::int64_t NowMs() = 0;

  // --- Message box ----------------------------------------------------------------------------
  // Modal: returns when the user has closed the box. Its own loop serves the box alone.
  virtual void ShowMessageBox(std::string_view title, std::string_view text, TMessageIcon icon) = 0;

  // --- OpenGL ---------------------------------------------------------------------------------
  // Failures return 0 or false; none throws and none ends the program.
  virtual TDCHandle GetDC(TNativeWindow window) = 0;
  virtual bool ReleaseDC(TNativeWindow window, TDCHandle dc) = 0;
  // A 1-based index of the closest available format, or 0 when none fits at all.
  virtual int ChoosePixelFormat(TDCHandle dc, const TPixelFormatDescriptor& request) = 0;
  // Fails when the window already has a pixel format.
  virtual bool SetPixelFormat(TDCHandle dc, int format, const TPixelFormatDescriptor& request) = 0;
  // A legacy (compatibility) context, so display lists and the fixed-function pipeline work.
  virtual TRCHandle CreateContext(TDCHandle dc) = 0;
  // dc 0 and rc 0 make no context current.
  virtual bool MakeCurrent(TDCHandle dc, TRCHandle rc) = 0;
  virtual bool DeleteContext(TRCHandle rc) = 0;
  virtual bool SwapBuffers(TDCHandle dc) = 0;
  // Why the last of these calls that failed on its own account did so, in a few words (the
  // GLX error, "the X server has no GLX extension"); a call that failed only because an
  // earlier one had leaves it as it was. Empty while none has failed.
  virtual std::string LastGLError() = 0;
};

// The backend of the executable: defined by the one backend library it links (toolkit/x11 in
// the product, toolkit/headless in the core's tests). `programName` is who the program is to the
// platform (for X11: the window class, and the prefix of the backend's messages on standard
// error). Throws tk::Exception when it cannot start (for X11: no display).
std::unique_ptr<IBackend> CreatePlatformBackend(std::string_view programName);

}  // namespace tk
