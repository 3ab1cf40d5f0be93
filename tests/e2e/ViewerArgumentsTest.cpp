// SPDX-License-Identifier: MIT
// The real viewer's command line and exit status: --help and --version print and end without a
// display, any other argument is named on standard error and the window opens as always, and a
// run without a display tells the shell it failed.
// GoogleTest before Xlib: X.h defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/viewer/MainWindowDesign.h"
#include "support/x11test/ChildProcess.h"
#include "support/x11test/TestDisplay.h"
#include "support/x11test/WindowMessages.h"
#include "support/x11test/WindowQueries.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The viewer run through a shell that sends its standard error to a file: ChildProcess reads
// only standard output. `prelude` may change the environment first.
class ArgumentsRun {
 public:
  ArgumentsRun(const std::string& prelude, const std::vector<std::string>& arguments) {
    char pattern[] = "/tmp/relief3d-args.XXXXXX";
    FDir = mkdtemp(pattern);
    FErrors = FDir / "stderr";
    std::vector<std::string> shell = {"-c", prelude + " exec \"$0\" \"$@\" 2>'" + FErrors.string() + "'", RELIEF3D};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    FProcess = std::make_unique<x11test::ChildProcess>("/bin/sh", shell);
  }
  ~ArgumentsRun() {
    FProcess.reset();
    std::filesystem::remove_all(FDir);
  }
  x11test::ChildProcess& Process() { return *FProcess; }
  std::string Errors() const {
    std::ifstream in(FErrors);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path FDir, FErrors;
  std::unique_ptr<x11test::ChildProcess> FProcess;
};

struct PrintCase {
  const char* Argument;
  std::string Expected;  // what standard output starts with
};

TEST(ViewerArguments, HelpAndVersionPrintAndExitWithZeroWithoutADisplay) {
  const PrintCase cases[] = {{"--help", "Usage: relief3d"},
                             {"--version", std::string("relief3d ") + RELIEF_VERSION + "\n"}};
  for (const PrintCase& c : cases) {
    ArgumentsRun run("unset DISPLAY;", {c.Argument});
    EXPECT_EQ(run.Process().WaitForExit(10s), 0) << c.Argument;
    EXPECT_EQ(run.Process().Output().rfind(c.Expected, 0), 0u) << c.Argument << " printed:\n" << run.Process().Output();
    EXPECT_EQ(run.Errors(), "") << c.Argument;
  }
}

TEST(ViewerArguments, WithoutADisplayItSaysSoInOneLineAndExitsWithFailure) {
  ArgumentsRun run("unset DISPLAY;", {"stray"});
  const std::optional<int> status = run.Process().WaitForExit(10s);
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_EQ(run.Process().Output(), "");
  EXPECT_EQ(run.Errors(),
            "relief3d: ignoring argument 'stray'\n"
            "relief3d: cannot open display \"\"\n");
}

TEST(ViewerArguments, OtherArgumentsAreNamedAsIgnoredAndTheWindowOpensAsAlways) {
  x11test::TestDisplay display;
  ArgumentsRun run("", {"--frobnicate", "-x", "map.xyz"});
  const Window window = x11test::FindWindowByName(display, harness::ViewerDesign().Title(), 20s);
  ASSERT_NE(window, None) << "no window titled with the viewer's title was shown";
  EXPECT_TRUE(x11test::WaitForViewable(display, window, 20s));
  EXPECT_EQ(run.Errors(),
            "relief3d: ignoring argument '--frobnicate'\n"
            "relief3d: ignoring argument '-x'\n"
            "relief3d: ignoring argument 'map.xyz'\n");
  x11test::SendCloseRequest(display, window);
  EXPECT_EQ(run.Process().WaitForExit(10s), 0);
}

}  // namespace
}  // namespace e2e
