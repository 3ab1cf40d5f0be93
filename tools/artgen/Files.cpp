// SPDX-License-Identifier: MIT
#include "tools/artgen/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace artgen {

// Bytes pass through unchanged in binary mode, and writing replaces whatever the file held before.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One check is enough: a failed open or write leaves the stream failed, and flushing brings out
  // errors still hidden by buffering.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // These iterators skip no whitespace; an empty file gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace artgen
