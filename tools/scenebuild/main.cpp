// SPDX-License-Identifier: MIT
// relief-scenebuild DATA_DIR OUTPUT: writes the scene blob ID_DATA built from the extracts.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/SceneBuild.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: relief-scenebuild DATA_DIR OUTPUT\n");
    return 2;
  }
  try {
    const std::vector<std::uint8_t> bytes = blob::WriteScene(scenebuild::BuildScene(argv[1]));
    // Written beside the target and renamed, so a failed run never leaves a partial blob.
    const std::filesystem::path output = argv[2];
    const std::filesystem::path partial = output.string() + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      out.close();
      if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, output);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "relief-scenebuild: %s\n", e.what());
    return 1;
  }
  return 0;
}
