// SPDX-License-Identifier: MIT
// The viewer's command line: --help and --version print and end the program; every other
// argument is ignored, and named as ignored, so that a desktop launcher's or a user's stray
// argument never stops the viewer from opening.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  bool Help = false;
  bool Version = false;
  std::vector<std::string> Ignored;  // as given, in order: "--frobnicate", "-x", "map.xyz"
};

// Parses with getopt_long (long options may be abbreviated: --vers). Prints nothing.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string HelpText();     // the --help text, ending with a newline
std::string VersionText();  // "relief3d 1.0\n"
