// SPDX-License-Identifier: MIT
#include "toolkit/Application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "toolkit/Form.h"
#include "toolkit/internal/ApplicationCore.h"
#include "toolkit/internal/ResourceTable.h"

namespace tk {

namespace {

// Holds the program-wide application object and runs the life of any application: start the
// backend, load icons, loop, tear down. Run repeats Step until FTerminated is set, and
// ProcessMessages makes a single Step that does not wait. Teardown removes the components while
// the backend still exists, then drops the backend.
TApplication& ProgramApplication() {
  static TApplication application;
  return application;
}

bool TeardownRegistered = false;

// Gives an empty name, not an exception, when the link cannot be read.
std::string ExecutableName() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.filename().string();
}

}  // namespace

TApplication* Application = &ProgramApplication();

// FPrevious takes the old global before the body overwrites it. FTitle is declared before
// FProgramName, so it is ready to be copied.
TApplication::TApplication()
    : TComponent(nullptr),
      FCore(std::make_unique<TApplicationCore>(*this)),
      FPrevious(Application),
      FTitle(ExecutableName()),
      FProgramName(FTitle) {
  Application = this;
}

// The core goes after the body, with the members: timers that outlive the application then
// find their queue gone.
TApplication::~TApplication() {
  Teardown();
  if (Application == this) Application = FPrevious;
}

// The program's own application can come here twice, from the exit handler and then from its
// destructor, so each step must cope with having been done.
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
  // Checked here as well as in the overload, so that a second call does not start another platform
  // backend first.
  if (FBackend) throw Exception("the application is already initialised");
  Initialize(CreatePlatformBackend(FProgramName));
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

void TApplication::ComponentRemoved(TComponent* component) {
  if (component != FMainForm) return;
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
  // Zero means do not wait. Only a waiting round with no paint pending takes the timers' timeout
  // instead.
  std::optional<std::int64_t> timeout = 0;
  // Windows waiting for paint make the loop poll, so they are painted as soon as it is idle.
  if (wait && !FCore->Windows.PaintPending()) timeout = FCore->Timers->NextTimeout();
  Backend().WaitEvents(timeout);
  // A handler may have called Terminate or removed the main form; due timers and paints are then
  // skipped.
  if (FTerminated) return;
  FCore->Timers->FireDue();
  if (FTerminated) return;
  FCore->Windows.PaintInvalid();
}

void TApplication::ShowException(const Exception& e) {
  if (!FBackend) {
    std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), e.Message().c_str());
    return;
  }
  FBackend->ShowMessageBox(FTitle, e.Message(), TMessageIcon::miStop);
}

}  // namespace tk
