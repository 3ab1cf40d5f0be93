// SPDX-License-Identifier: MIT
// relief-inspect FILE: prints what a scene blob holds, read by the viewer's own readers.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "tools/relief-inspect/Inspect.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: relief-inspect FILE\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "error: cannot open " << argv[1] << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) {
    std::cerr << "error: cannot read " << argv[1] << '\n';
    return 1;
  }
  return Inspect(bytes, std::cout, std::cerr);
}
