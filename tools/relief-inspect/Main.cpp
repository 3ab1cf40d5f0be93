// SPDX-License-Identifier: MIT
// relief-inspect [--max-bytes N] FILE: prints what a scene blob holds, read by the viewer's own
// readers.
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/relief-inspect/BoundedRead.h"
#include "tools/relief-inspect/Inspect.h"

namespace {

// Reads the command line, loads the named file up to a byte limit and hands its bytes to Inspect,
// whose result becomes the exit status. Wrong usage ends with status 2, a file that cannot be read
// with 1, and a request for help with 0.
void Usage(std::ostream& out) {
  out << "usage: relief-inspect [--max-bytes N] FILE\n"
         "Prints what a scene blob holds, read by the viewer's own readers; a damaged one gives\n"
         "\"error: ...\" and exit status 1.\n"
         "  --max-bytes N  the largest file accepted, in bytes (default "
      << kDefaultMaxBytes
      << ", 256 MiB);\n"
         "                 a larger one, or an endless fifo, stops there with an error\n"
         "  --help         this text\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::size_t maxBytes = kDefaultMaxBytes;
  std::string path;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help") {
      Usage(std::cout);
      return 0;
    }
    // As the last argument, --max-bytes has no value and falls through to the usage text, since
    // its dashes keep it from being taken as the file.
    if (args[i] == "--max-bytes" && i + 1 < args.size()) {
      const std::string_view v = args[++i];
      const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), maxBytes);
      // from_chars stops at the first character that is no digit, so "10k" parses as 10 and only
      // the check of the end rejects it.
      if (error != std::errc() || end != v.data() + v.size()) {
        std::cerr << "error: --max-bytes wants a number of bytes, not \"" << v << "\"\n";
        return 2;
      }
    } else if (path.empty() && !args[i].starts_with("--")) {
      path = args[i];
    } else {
      Usage(std::cerr);
      return 2;
    }
  }
  if (path.empty()) {
    Usage(std::cerr);
    return 2;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadBounded(path, maxBytes);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
    return 1;
  }
  return Inspect(bytes, std::cout, std::cerr);
}
