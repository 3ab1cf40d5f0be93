// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <getopt.h>

namespace {

// Option values above any character, so that a '?' for "--help=x" (optopt = the option's value)
// is told apart from one for an unknown short option (optopt = the character).
enum : int { kHelp = 256, kVersion };

const option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  // getopt_long may permute the vector it is given; it gets a copy.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
  args.push_back(nullptr);

  // "-": arguments that are no options come back in order as 1; ":" keeps getopt quiet.
  optind = 0;  // glibc: start afresh, also after an earlier parse
  opterr = 0;
  for (;;) {
    const int c = getopt_long(argc, args.data(), "-:", kOptions, nullptr);
    if (c == -1) break;
    switch (c) {
      case kHelp: result.Help = true; break;
      case kVersion: result.Version = true; break;
      case 1: result.Ignored.emplace_back(optarg); break;
      default:
        // An unknown short option inside a cluster ("-xy") is named alone; anything else
        // (an unknown or ambiguous long option, --help=x) as the whole argument.
        if (optopt > 0 && optopt < 256) {
          result.Ignored.push_back(std::string("-") + static_cast<char>(optopt));
        } else {
          result.Ignored.emplace_back(args[optind - 1]);
        }
        break;
    }
  }
  // After "--" everything is an argument, and ignored like any other.
  for (int i = optind; i < argc; ++i) result.Ignored.emplace_back(args[i]);
  return result;
}

std::string HelpText() {
  return "Usage: relief3d [--help] [--version]\n"
         "Shows a 3D relief map of Bulgaria with its lakes and rivers in a window. The toolbar\n"
         "above the map turns it, moves it, zooms it and resets the view.\n"
         "\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "Any other argument is ignored. The window opens on the X display named by DISPLAY.\n"
         "See relief3d(1).\n";
}

std::string VersionText() { return "relief3d " RELIEF_VERSION "\n"; }
