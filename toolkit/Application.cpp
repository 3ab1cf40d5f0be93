// SPDX-License-Identifier: MIT
#include "toolkit/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "toolkit/Form.h"
#include "toolkit/InputRouter.h"
#include "toolkit/ResourceTable.h"
#include "toolkit/Timer.h"
#include "toolkit/WinControl.h"

namespace tk {

namespace {

TApplication& ProgramApplication() {
  static TApplication application;
  return application;
}

bool TeardownRegistered = false;

std::string ExecutableName() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.filename().string();
}

bool Contains(const std::vector<TTimer*>& timers, const TTimer* timer) {
  return std::find(timers.begin(), timers.end(), timer) != timers.end();
}

bool Runs(const TTimer& timer) { return timer.Enabled() && timer.Interval() > 0; }

}  // namespace

TApplication* Application = &ProgramApplication();

TApplication::TApplication()
    : TComponent(nullptr),
      FRouter(std::make_unique<TInputRouter>(*this)),
      FPrevious(Application),
      FTitle(ExecutableName()) {
  Application = this;
}

TApplication::~TApplication() {
  Teardown();
  for (TTimer* timer : FTimers) timer->FApplication = nullptr;
  if (Application == this) Application = FPrevious;
}

void TApplication::Teardown() {
  DestroyComponents();
  FMainForm = nullptr;
  FBackend.reset();
  FIcons.clear();
}

void TApplication::TeardownAtExit() { ProgramApplication().Teardown(); }

void TApplication::RegisterTeardown() {
  if (this != &ProgramApplication() || TeardownRegistered) return;
  TeardownRegistered = true;
  std::atexit(&TApplication::TeardownAtExit);
}

void TApplication::Initialize() {
  if (FBackend) throw Exception("the application is already initialised");
  Initialize(CreatePlatformBackend());
}

void TApplication::Initialize(std::unique_ptr<IBackend> backend) {
  if (FBackend) throw Exception("the application is already initialised");
  if (!backend) throw Exception("the application was given no backend");
  FBackend = std::move(backend);
  for (const TResourceEntry* e = ResourceTable.Begin; e != ResourceTable.End; ++e) {
    if (std::string_view(e->Type) != "ICON") continue;
    FIcons.push_back(TBitmap::FromBmp({e->Begin, e->End}, e->Name));
  }
}

IBackend& TApplication::Backend() {
  if (!FBackend) throw Exception("the application has not been initialised");
  return *FBackend;
}

void TApplication::FormCreated(TForm* form) {
  if (!FMainForm) FMainForm = form;
  RegisterTeardown();
}

void TApplication::FormDestroyed(TForm* form) {
  if (form != FMainForm) return;
  FMainForm = nullptr;
  FTerminated = true;  // nothing is left to end the loop
}

void TApplication::Run() {
  if (!FMainForm) return;
  FMainForm->Show();
  while (!FTerminated) Step(true);
}

void TApplication::ProcessMessages() { Step(false); }

void TApplication::Terminate() { FTerminated = true; }

void TApplication::Step(bool wait) {
  std::optional<std::int64_t> timeout = 0;
  // Windows waiting for paint make the loop poll, so they are painted as soon as it is idle.
  if (wait && !HasInvalidWindows()) timeout = NextTimerTimeout();
  Backend().WaitEvents(timeout);
  if (FTerminated) return;
  FireDueTimers();
  if (FTerminated) return;
  PaintInvalidWindows();
}

std::optional<std::int64_t> TApplication::NextTimerTimeout() {
  std::optional<std::int64_t> nearest;
  const std::int64_t now = Backend().NowMs();
  for (TTimer* timer : FTimers) {
    if (!Runs(*timer)) continue;
    if (!timer->FDueKnown) timer->Restart();
    const std::int64_t wait = std::max<std::int64_t>(timer->FDueMs - now, 0);
    if (!nearest || wait < *nearest) nearest = wait;
  }
  return nearest;
}

void TApplication::FireDueTimers() {
  const std::int64_t now = Backend().NowMs();
  std::vector<TTimer*> due;
  for (TTimer* timer : FTimers) {
    if (!Runs(*timer)) continue;
    if (!timer->FDueKnown) {
      timer->Restart();
    } else if (timer->FDueMs <= now) {
      due.push_back(timer);
    }
  }
  // One tick per timer and round; a handler may stop, restart or destroy any timer.
  for (TTimer* timer : due) {
    if (!Contains(FTimers, timer) || !Runs(*timer) || timer->FDueMs > now) continue;
    const long long dueAt = timer->FDueMs;
    const std::int64_t firedAt = Backend().NowMs();
    timer->OnTimer(timer);
    // A handler that restarted its timer has set the next tick itself.
    if (Contains(FTimers, timer) && Runs(*timer) && timer->FDueMs == dueAt) timer->ScheduleAfterTick(firedAt);
  }
}

bool TApplication::HasInvalidWindows() const {
  for (const auto& [window, control] : FRouter->Windows()) {
    if (!control->FInvalid.IsEmpty() && control->Showing()) return true;
  }
  return false;
}

void TApplication::PaintInvalidWindows() {
  std::vector<TNativeWindow> windows;
  for (const auto& [window, control] : FRouter->Windows()) {
    if (!control->FInvalid.IsEmpty()) windows.push_back(window);
  }
  // Looked up again each time: a paint handler may have destroyed a window.
  for (TNativeWindow window : windows) {
    if (TWinControl* control = FRouter->FindWindow(window)) control->Update();
  }
}

void TApplication::ShowException(const Exception& e) {
  if (!FBackend) {
    std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), e.Message().c_str());
    return;
  }
  FBackend->ShowMessageBox(FTitle, e.Message(), TMessageIcon::miStop);
}

}  // namespace tk
