// SPDX-License-Identifier: MIT
#include "tools/scenebuild/TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace scenebuild {

std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return text.str();
}

}  // namespace scenebuild
