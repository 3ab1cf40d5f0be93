// SPDX-License-Identifier: MIT
// The headless backend's stand-ins for device contexts, pixel formats and GL contexts.
#include "toolkit/GLContext.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace tk {

namespace {

// Models device contexts and GL contexts as plain bookkeeping, so nothing is rendered and results
// follow from a few maps. The handle from GetDC is the key to the rest: SetPixelFormat marks the
// window behind it, CreateContext needs that mark, and MakeCurrent needs a known device context
// and a live context. Tests read the outcome from the log, the swap counts and the current
// handles.
constexpr TDCHandle kFirstDC = 0x10000;  // a window's DC is this plus the window's id

std::int64_t Id(std::uintptr_t handle) { return static_cast<std::int64_t>(handle); }

}  // namespace

TDCHandle THeadlessBackend::GetDC(TNativeWindow window) {
  if (!Find(window)) return 0;
  // Window 2 gives 0x10000 + 2 = 65538, so a second call computes the same handle and merely
  // rewrites its map entry.
  const TDCHandle dc = kFirstDC + window;
  FDCs[dc] = window;
  Record("GetDC", {Id(window)}, "->" + std::to_string(dc));
  return dc;
}

bool THeadlessBackend::ReleaseDC(TNativeWindow window, TDCHandle dc) {
  Record("ReleaseDC", {Id(window), Id(dc)});
  const auto it = FDCs.find(dc);
  return it != FDCs.end() && it->second == window;
}

int THeadlessBackend::ChoosePixelFormat(TDCHandle dc, const TPixelFormatDescriptor&) {
  Record("ChoosePixelFormat", {Id(dc)});
  if (!FRefusedGL.empty()) {
    FGLError = FRefusedGL;
    return 0;
  }
  return FDCs.count(dc) ? 1 : 0;
}

bool THeadlessBackend::SetPixelFormat(TDCHandle dc, int format, const TPixelFormatDescriptor&) {
  Record("SetPixelFormat", {Id(dc), format});
  const auto it = FDCs.find(dc);
  if (it == FDCs.end() || format != 1) return false;
  TWindow* w = Find(it->second);
  if (w->PixelFormat) return false;  // once per window, as IBackend::SetPixelFormat says
  w->PixelFormat = format;
  return true;
}

TRCHandle THeadlessBackend::CreateContext(TDCHandle dc) {
  const auto it = FDCs.find(dc);
  if (it == FDCs.end() || !Find(it->second)->PixelFormat) {
    Record("CreateContext", {Id(dc)}, "->0");
    return 0;
  }
  // The counter only goes up, so the handle of a deleted context is not given out again.
  const TRCHandle rc = FNextContext++;
  FContexts[rc] = dc;
  Record("CreateContext", {Id(dc)}, "->" + std::to_string(rc));
  return rc;
}

bool THeadlessBackend::MakeCurrent(TDCHandle dc, TRCHandle rc) {
  Record("MakeCurrent", {Id(dc), Id(rc)});
  ++FMakeCurrentCount;
  // Two zeros release the current pair. A single zero falls through to the lookup below and fails,
  // since neither map holds a zero key.
  if (!dc && !rc) {
    FCurrentDC = 0;
    FCurrentRC = 0;
    return true;
  }
  // A refused call has been logged and counted by now, but the previous pair stays current.
  if (!FDCs.count(dc) || !FContexts.count(rc)) return false;
  FCurrentDC = dc;
  FCurrentRC = rc;
  return true;
}

bool THeadlessBackend::DeleteContext(TRCHandle rc) {
  Record("DeleteContext", {Id(rc)});
  if (!FContexts.erase(rc)) return false;
  if (FCurrentRC == rc) {
    FCurrentRC = 0;
    FCurrentDC = 0;
  }
  return true;
}

bool THeadlessBackend::SwapBuffers(TDCHandle dc) {
  Record("SwapBuffers", {Id(dc)});
  if (!FDCs.count(dc)) return false;
  ++FSwaps[dc];
  return true;
}

int THeadlessBackend::SwapCount(TDCHandle dc) const {
  const auto it = FSwaps.find(dc);
  return it == FSwaps.end() ? 0 : it->second;
}

}  // namespace tk
