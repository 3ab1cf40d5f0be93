// SPDX-License-Identifier: MIT
// relief3d: a viewer of the relief map of Bulgaria.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/View3D.h"
#include "toolkit/Application.h"
#include "toolkit/Exception.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  for (const std::string& argument : commandLine.Ignored) {
    std::fprintf(stderr, "relief3d: ignoring argument '%s'\n", argument.c_str());
  }
  if (commandLine.Help || commandLine.Version) {
    std::fputs((commandLine.Help ? HelpText() : VersionText()).c_str(), stdout);
    return 0;
  }

  try {
    tk::Application->Initialize();
    tk::Application->CreateForm(Form3DView);
    tk::Application->Run();
  } catch (const tk::Exception& e) {
    tk::Application->ShowException(e);
  } catch (...) {
    // Anything that is not the toolkit's own is shown as an error box without text.
    tk::Application->ShowException(tk::Exception(""));
  }
  // After an error box the run has ended as it should. A backend that never started (no
  // display) showed no box, only a line on standard error: the shell must not read success.
  return tk::Application->Initialized() ? 0 : 1;
}
