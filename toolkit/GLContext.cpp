// SPDX-License-Identifier: MIT
#include "toolkit/GLContext.h"

#include "toolkit/Application.h"
#include "toolkit/WinControl.h"

namespace tk {

namespace {

// The backend the calls go to; none before Initialize, and the calls then fail quietly.
IBackend* Platform() { return Application && Application->Initialized() ? &Application->Backend() : nullptr; }

}  // namespace

// Handle() is reached only when there is a backend, so a call before Initialize makes no window.
TDCHandle GetDC(TWinControl& control) {
  IBackend* backend = Platform();
  return backend ? backend->GetDC(control.Handle()) : 0;
}

bool ReleaseDC(TWinControl& control, TDCHandle dc) {
  IBackend* backend = Platform();
  // HandleAllocated() comes first because Handle() would create a new window just to release a
  // context on it. A control without a window gives false.
  return backend && control.HandleAllocated() && backend->ReleaseDC(control.Handle(), dc);
}

// 0 means no format was chosen, so test the result before passing it to SetPixelFormat.
int ChoosePixelFormat(TDCHandle dc, const TPixelFormatDescriptor& request) {
  IBackend* backend = Platform();
  return backend ? backend->ChoosePixelFormat(dc, request) : 0;
}

bool SetPixelFormat(TDCHandle dc, int format, const TPixelFormatDescriptor& request) {
  IBackend* backend = Platform();
  return backend && backend->SetPixelFormat(dc, format, request);
}

// 0 stands for failure, whether the backend refused or there is none; LastGLError is empty in the
// second case.
TRCHandle CreateContext(TDCHandle dc) {
  IBackend* backend = Platform();
  return backend ? backend->CreateContext(dc) : 0;
}

bool MakeCurrent(TDCHandle dc, TRCHandle rc) {
  IBackend* backend = Platform();
  return backend && backend->MakeCurrent(dc, rc);
}

bool DeleteContext(TRCHandle rc) {
  IBackend* backend = Platform();
  return backend && backend->DeleteContext(rc);
}

// False without a backend, so a paint that comes too early draws nothing and does not throw.
bool SwapBuffers(TDCHandle dc) {
  IBackend* backend = Platform();
  return backend && backend->SwapBuffers(dc);
}

std::string LastGLError() {
  IBackend* backend = Platform();
  return backend ? backend->LastGLError() : std::string();
}

}  // namespace tk
