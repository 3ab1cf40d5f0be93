// SPDX-License-Identifier: MIT
// Device contexts, pixel formats and OpenGL rendering contexts of windowed controls. Thin calls
// into the application's backend; a platform failure shows only in the result (0 or false, also
// before the application is initialised). GetDC makes the native window on demand and so throws
// what Handle() throws for a control that cannot have one.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Backend.h"

namespace tk {

// The 40-byte pixel format request. Fields not named by the caller stay 0.
struct TPixelFormatDescriptor {
  std::uint16_t nSize = 0;
  std::uint16_t nVersion = 0;
  std::uint32_t dwFlags = 0;
  std::uint8_t iPixelType = 0;
  std::uint8_t cColorBits = 0;
  std::uint8_t cRedBits = 0;
  std::uint8_t cRedShift = 0;
  std::uint8_t cGreenBits = 0;
  std::uint8_t cGreenShift = 0;
  std::uint8_t cBlueBits = 0;
  std::uint8_t cBlueShift = 0;
  std::uint8_t cAlphaBits = 0;
  std::uint8_t cAlphaShift = 0;
  std::uint8_t cAccumBits = 0;
  std::uint8_t cAccumRedBits = 0;
  std::uint8_t cAccumGreenBits = 0;
  std::uint8_t cAccumBlueBits = 0;
  std::uint8_t cAccumAlphaBits = 0;
  std::uint8_t cDepthBits = 0;
  std::uint8_t cStencilBits = 0;
  std::uint8_t cAuxBuffers = 0;
  std::uint8_t iLayerType = 0;
  std::uint8_t bReserved = 0;
  std::uint32_t dwLayerMask = 0;
  std::uint32_t dwVisibleMask = 0;
  std::uint32_t dwDamageMask = 0;
};
static_assert(sizeof(TPixelFormatDescriptor) == 40);

inline constexpr std::uint32_t PFD_DOUBLEBUFFER = 0x01;
inline constexpr std::uint32_t PFD_DRAW_TO_WINDOW = 0x04;
inline constexpr std::uint32_t PFD_SUPPORT_OPENGL = 0x20;
inline constexpr std::uint8_t PFD_TYPE_RGBA = 0;
inline constexpr std::uint8_t PFD_MAIN_PLANE = 0;

class TWinControl;

// The device context of the control's native window (created on demand, parents first).
TDCHandle GetDC(TWinControl& control);
bool ReleaseDC(TWinControl& control, TDCHandle dc);
int ChoosePixelFormat(TDCHandle dc, const TPixelFormatDescriptor& request);
bool SetPixelFormat(TDCHandle dc, int format, const TPixelFormatDescriptor& request);
TRCHandle CreateContext(TDCHandle dc);
bool MakeCurrent(TDCHandle dc, TRCHandle rc);
bool DeleteContext(TRCHandle rc);
bool SwapBuffers(TDCHandle dc);
// Why the GL set-up failed, as IBackend::LastGLError tells it; empty before Initialize.
std::string LastGLError();

}  // namespace tk
