// SPDX-License-Identifier: MIT
// The application object: initialises a backend, creates forms, runs the event loop, shows
// exceptions. The first form created is the main form; it is shown when Run starts, and closing
// it ends Run.
//
// Lifetime. Every TApplication makes itself the global `Application` when it is constructed and
// puts the previous one back when it is destroyed, so applications nest (destroy them in the
// reverse order of construction). The program's own application object exists before main()
// runs; its forms and backend are torn down by an atexit handler that CreateForm registers, so
// they go before the exit-time destructors that a GL driver registers while a form is being
// constructed. Any other application (a test's, on the stack) tears down in its destructor:
//
//   TEST(Form, Paints) {
//     tk::TApplication app;                                  // tk::Application == &app
//     tk::THeadlessBackend& screen = tk::InstallHeadlessBackend(app);
//     TMyForm* form = nullptr;
//     app.CreateForm(form);
//     ...
//   }                                                        // forms, backend, then the global
//
// An exception thrown by an event handler while events are delivered ends Run (or
// ProcessMessages) and reaches its caller.
//
// The loop goes in rounds. A round is one batch of events: everything the backend's WaitEvents
// delivers in one call (on X11 every event queued when it is called, and those that arrive while
// they are handled, the pointer's moves merged to the last), then the timer ticks due, then the
// paint of every window invalid by then, each once. A handler that only invalidates, however
// many events ask it to, so draws once per round.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Component.h"
#include "toolkit/Exception.h"

namespace tk {

class TForm;
struct TApplicationCore;

class TApplication : public TComponent {
 public:
  TApplication();            // becomes tk::Application
  ~TApplication() override;  // destroys the forms, then the backend; restores tk::Application

  void Initialize();                                   // the executable's platform backend, told ProgramName()
  void Initialize(std::unique_ptr<IBackend> backend);  // a given one (tests)
  bool Initialized() const { return FBackend != nullptr; }
  IBackend& Backend();  // throws tk::Exception before Initialize

  // Creates a form owned by the application. `reference` holds the form's address before its
  // constructor runs and is reset to null if the constructor throws; the exception goes on.
  template <class T>
  void CreateForm(T*& reference);

  void Run();              // until the main form closes
  void ProcessMessages();  // delivers pending events, fires due timers and paints; never waits
  void Terminate();        // ends Run after the current event

  TForm* MainForm() const { return FMainForm; }
  bool Terminated() const { return FTerminated; }

  // A modal box with a stop icon, the message and an OK button, titled with Title(). Without a
  // backend (it could not start) the message goes to standard error instead.
  void ShowException(const Exception& e);
  const std::string& Title() const { return FTitle; }  // the executable's file name by default
  void SetTitle(std::string title) { FTitle = std::move(title); }

  // Who the program is to the platform: Initialize() gives it to the platform backend (on X11
  // the window class and the prefix of the backend's messages on standard error). The
  // executable's file name by default; a change takes effect at Initialize.
  const std::string& ProgramName() const { return FProgramName; }
  void SetProgramName(std::string name) { FProgramName = std::move(name); }

  // How long the pointer rests on a control before its Hint shows (toolkit/Tip.h); 0: never.
  static constexpr unsigned kDefaultHintPauseMs = 600;
  unsigned HintPause() const { return FHintPause; }
  void SetHintPause(unsigned ms) { FHintPause = ms; }

  // The pictures of the "ICON" resources, loaded by Initialize; forms give them to their window.
  const std::vector<TBitmap>& Icons() const { return FIcons; }

  // The core's own machinery (window registry and paint scheduling, input routing, timer
  // queue), through which its controls and timers work. Its type is defined only in
  // toolkit/internal/ApplicationCore.h, which nothing outside the toolkit includes.
  TApplicationCore& Core() { return *FCore; }

 protected:
  void ComponentRemoved(TComponent* component) override;  // the main form going ends Run

 private:
  void FormCreated(TForm* form);
  void RegisterTeardown();  // the program's application: tear down at exit (once)
  void Teardown();          // forms, then the backend
  static void TeardownAtExit();
  void Step(bool wait);  // one round of the loop: events, due timers, paints

  std::unique_ptr<IBackend> FBackend;
  std::unique_ptr<TApplicationCore> FCore;
  std::vector<TBitmap> FIcons;
  TApplication* FPrevious;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  std::string FTitle;
  std::string FProgramName;
  unsigned FHintPause = kDefaultHintPauseMs;
};

// The one application object of the program (or the innermost one a test has made).
extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
  void* storage = ::operator new(sizeof(T));
  reference = static_cast<T*>(storage);
  try {
    new (storage) T(this);
  } catch (...) {
    reference = nullptr;
    ::operator delete(storage);
    RegisterTeardown();
    throw;
  }
  FormCreated(reference);
}

}  // namespace tk
