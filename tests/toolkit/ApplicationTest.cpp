// SPDX-License-Identifier: MIT
// The application: CreateForm, the main form and Run, exceptions, the title, fresh applications.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ToolkitTest.h"

namespace toolkit_test {
namespace {

using tk::TRect;

int LiveControls = 0;

// A picture that counts the live ones, to see what a failed construction leaves behind.
class TCountedImage : public tk::TImage {
 public:
  explicit TCountedImage(tk::TComponent* owner) : TImage(owner) { ++LiveControls; }
  ~TCountedImage() override { --LiveControls; }
};

// A form that builds a panel with pictures and a native window, then fails.
class TFailingForm : public tk::TForm {
 public:
  // The steps leave something of each kind to undo: child controls, a native window and a
  // half-built form. As the constructor does not finish, this class's own destructor does not run,
  // and the clean-up falls to the base classes.
  explicit TFailingForm(tk::TComponent* owner) : TForm(owner) {
    SeenByConstructor = *Slot;
    // Both pictures sit on the panel, but one is owned by the form and the other by the panel, so
    // both ways of ownership have to free their picture exactly once.
    auto* panel = new tk::TPanel(this);
    panel->SetParent(this);
    (new TCountedImage(this))->SetParent(panel);
    (new TCountedImage(panel))->SetParent(panel);
    panel->Handle();
    throw tk::Exception("cannot read the scene");
  }
  // These are static because CreateForm passes the constructor nothing but an owner. Slot must
  // point at the caller's variable before CreateForm is called, since the constructor reads
  // through it.
  static TFailingForm** Slot;
  static TFailingForm* SeenByConstructor;
};
TFailingForm** TFailingForm::Slot = nullptr;
TFailingForm* TFailingForm::SeenByConstructor = nullptr;

class ApplicationTest : public ToolkitTest {};

TEST_F(ApplicationTest, CreateFormWithAThrowingConstructorLeavesNothingAndRethrows) {
  TFailingForm* form = nullptr;
  TFailingForm::Slot = &form;
  try {
    App.CreateForm(form);
    FAIL() << "no exception";
  } catch (const tk::Exception& e) {
    EXPECT_EQ(e.Message(), "cannot read the scene");
  }
  EXPECT_NE(TFailingForm::SeenByConstructor, nullptr);  // set before the constructor ran
  // The variable held the form while its constructor ran, so it must be set back to null once that
  // form is gone.
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(LiveControls, 0);
  EXPECT_EQ(App.ComponentCount(), 0);
  EXPECT_EQ(App.MainForm(), nullptr);
  EXPECT_TRUE(Screen.TopLevelWindows().empty());
}

TEST_F(ApplicationTest, FirstFormCreatedIsTheMainFormAndClosingItEndsRun) {
  tk::TForm* first = nullptr;
  tk::TForm* second = nullptr;
  App.CreateForm(first);
  App.CreateForm(second);
  EXPECT_EQ(App.MainForm(), first);
  bool shownWhenIdle = false;
  int idleRounds = 0;
  // The handler runs when Run has nothing left to do. Round one checks that Run has shown only the
  // main form and closes the other; a second round proves that Run went on, and closing the main
  // form there ends it.
  Screen.SetIdleHandler([&] {
    if (++idleRounds == 1) {
      shownWhenIdle = Screen.Viewable(first->Handle()) && !second->Visible();
      Screen.RequestClose(second->Handle());  // another form: Run goes on
    } else {
      Screen.RequestClose(first->Handle());
    }
  });
  App.Run();
  EXPECT_TRUE(shownWhenIdle);
  EXPECT_EQ(idleRounds, 2);
  EXPECT_TRUE(App.Terminated());
  EXPECT_FALSE(first->Visible());
}

// No idle handler is set, so nothing could wake the loop again. Run is expected to throw in that
// state and not to hang.
TEST_F(ApplicationTest, RunWithNothingToWaitForReportsTheDeadlock) {
  tk::TForm* form = nullptr;
  App.CreateForm(form);
  try {
    App.Run();
    FAIL() << "Run returned";
  } catch (const tk::Exception& e) {
    EXPECT_NE(e.Message().find("deadlock"), std::string::npos) << e.Message();
  }
}

TEST_F(ApplicationTest, ExceptionFromAHandlerEndsRunAndReachesTheCaller) {
  tk::TForm* form = nullptr;
  App.CreateForm(form);
  struct Thrower {
    void Click(tk::TObject*) { throw tk::Exception("handler failed"); }
  } thrower;
  form->OnClick = tk::TNotifyEvent(&thrower, &Thrower::Click);
  // The size makes sure that the point 5, 5 used below lies inside the form, so the press and
  // release there count as a click on it.
  form->SetClientSize(50, 50);
  Screen.SetIdleHandler([&] {
    Screen.MovePointerTo(form->Handle(), 5, 5);
    Screen.Press();
    Screen.Release();
  });
  EXPECT_THROW(App.Run(), tk::Exception);
}

TEST_F(ApplicationTest, ShowExceptionShowsAStopBoxTitledWithTheApplicationsTitle) {
  bool answered = false;
  Screen.SetMessageBoxHandler([&](const tk::THeadlessBackend::TMessageBox&) { answered = true; });
  App.ShowException(tk::Exception("Float"));
  // The title changes between the two messages, so the first box shows the default, the
  // executable's file name, and the second the title set here.
  App.SetTitle("Релеф");
  App.ShowException(tk::Exception(""));
  ASSERT_EQ(Screen.MessageBoxes().size(), 2u);
  const auto& first = Screen.MessageBoxes()[0];
  EXPECT_EQ(first.Title, std::filesystem::read_symlink("/proc/self/exe").filename().string());
  EXPECT_EQ(first.Text, "Float");
  EXPECT_EQ(first.Icon, tk::TMessageIcon::miStop);
  EXPECT_EQ(Screen.MessageBoxes()[1].Title, "Релеф");
  EXPECT_EQ(Screen.MessageBoxes()[1].Text, "");
  EXPECT_TRUE(answered);
}

TEST(ApplicationLifetimeTest, EachApplicationIsTheGlobalWhileItLivesAndTearsDownItsForms) {
  // The test program already has an application of its own; it is remembered to check that the
  // global returns to it at the end.
  tk::TApplication* program = tk::Application;
  ASSERT_NE(program, nullptr);
  {
    tk::TApplication outer;
    EXPECT_EQ(tk::Application, &outer);
    tk::THeadlessBackend& screen = tk::InstallHeadlessBackend(outer);
    tk::TForm* form = nullptr;
    outer.CreateForm(form);
    form->Handle();
    {
      tk::TApplication inner;
      EXPECT_EQ(tk::Application, &inner);
      // The inner application starts without a backend even though the outer one has its own, so
      // that state is not shared.
      EXPECT_FALSE(inner.Initialized());
    }
    EXPECT_EQ(tk::Application, &outer);
    // The outer form's window must survive the end of the inner application.
    EXPECT_EQ(screen.TopLevelWindows().size(), 1u);
  }
  EXPECT_EQ(tk::Application, program);
}

TEST(ApplicationLifetimeTest, ThePlatformBackendIsToldTheProgramNameNotTheTitle) {
  const std::string executable = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  struct Case {
    const char* ProgramName;  // null: the default
    std::string Expected;
  };
  for (const Case& c : {Case{nullptr, executable}, Case{"relief3d", "relief3d"}}) {
    tk::TApplication app;
    // The title is set in both cases and differs from both expected names, so a backend that was
    // given the title would be noticed.
    app.SetTitle("Релеф");
    if (c.ProgramName) app.SetProgramName(c.ProgramName);
    app.Initialize();
    // The cast is to a reference, so it throws if Initialize chose a backend of another kind.
    EXPECT_EQ(dynamic_cast<tk::THeadlessBackend&>(app.Backend()).ProgramName(), c.Expected);
  }
}

TEST(ApplicationLifetimeTest, BackendIsNeededBeforeWindowsAndShownExceptionsFallBackToStandardError) {
  tk::TApplication app;
  EXPECT_THROW(app.Backend(), tk::Exception);
  // A form can be constructed without a backend; it is asking for its window handle that needs
  // one.
  tk::TForm form(nullptr);
  EXPECT_THROW(form.Handle(), tk::Exception);
  app.ShowException(tk::Exception("no display"));  // must not throw
}

// A form that says on standard error when it goes, and whether its backend was still there.
class TNoisyForm : public tk::TForm {
 public:
  // Asking for the handle creates the window at once, so there is a native window to tear down at
  // exit.
  explicit TNoisyForm(tk::TComponent* owner) : TForm(owner) { Handle(); }
  ~TNoisyForm() override {
    std::fprintf(stderr, "form destroyed, backend %s\n", tk::Application->Initialized() ? "up" : "gone");
  }
};

struct TExitReporter {
  ~TExitReporter() { std::fprintf(stderr, "static destructors\n"); }
};

// Exit handlers run in reverse order of registration. The reporter is constructed before
// Initialize, so the forms go first only if their teardown is registered after it. The pattern is
// anchored at both ends, so any other output on standard error fails the test too.
TEST(ProgramApplicationTest, TearsDownItsFormsAtExitBeforeLaterStaticDestructors) {
  // In a child process: the program's own application, as main() uses it.
  EXPECT_EXIT(
      {
        static TExitReporter reporter;  // stands for a driver's exit-time destructor
        tk::Application->Initialize(std::make_unique<tk::THeadlessBackend>());
        TNoisyForm* form = nullptr;
        tk::Application->CreateForm(form);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "^form destroyed, backend up\nstatic destructors\n$");
}

TEST_F(ApplicationTest, IconResourcesReachEveryFormsWindow) {
  ASSERT_EQ(App.Icons().size(), 1u);
  EXPECT_EQ(App.Icons()[0].Width(), 16);
  // The application owns the form and frees it, so the test does not delete it.
  tk::TForm& form = *new tk::TForm(&App);
  EXPECT_EQ(Screen.Window(form.Handle())->IconCount, 1);
}

}  // namespace
}  // namespace toolkit_test
