// The application object: initialises a backend, creates forms, runs the event loop, shows
// exceptions. The first form created is the main form; it is shown when Run starts, and closing
// it ends Run.
#pragma once

#include <memory>
#include <new>
#include <string>

#include "toolkit/Backend.h"
#include "toolkit/Component.h"
#include "toolkit/Exception.h"

namespace tk {

class TForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;  // destroys the forms, then the backend

  void Initialize();                                   // the platform backend of the executable
  void Initialize(std::unique_ptr<IBackend> backend);  // a given one (tests)
  IBackend& Backend();

  // Creates a form owned by the application. `reference` holds the form's address before its
  // constructor runs and is reset to null if the constructor throws; the exception goes on.
  template <class T>
  void CreateForm(T*& reference);

  void Run();               // until the main form closes
  void ProcessMessages();   // delivers pending events, fires due timers and paints; never waits
  void Terminate();         // ends Run after the current event

  TForm* MainForm() const { return FMainForm; }
  bool Terminated() const { return FTerminated; }

  // A modal box with a stop icon, the message and an OK button, titled with Title().
  void ShowException(const Exception& e);
  const std::string& Title() const { return FTitle; }  // the executable's file name by default
  void SetTitle(std::string title) { FTitle = std::move(title); }

 private:
  void FormCreated(TForm* form);
  std::unique_ptr<IBackend> FBackend;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  std::string FTitle;
};

// The one application object of the program.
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
    throw;
  }
  FormCreated(reference);
}

}  // namespace tk
