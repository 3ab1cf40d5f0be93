// SPDX-License-Identifier: MIT
#include "tests/artgen/CommittedArtwork.h"

#include <map>
#include <string>

#include "tools/artgen/BmpFile.h"
#include "tools/artgen/Files.h"

namespace artgen::test {

std::filesystem::path PicturesDir() { return std::filesystem::path(RELIEF_SOURCE_DIR) / "resources" / "pictures"; }
std::filesystem::path IconsDir() { return std::filesystem::path(RELIEF_SOURCE_DIR) / "resources" / "icons"; }
std::filesystem::path PreviewFile() { return std::filesystem::path(RELIEF_SOURCE_DIR) / "docs" / "toolbar.png"; }

const RgbImage& CommittedPicture(std::string_view name) {
  static std::map<std::string, RgbImage, std::less<>> cache;
  auto found = cache.find(name);
  if (found == cache.end())
    found = cache.emplace(std::string(name), DecodeBmp(ReadFile(PicturesDir() / (std::string(name) + ".bmp")))).first;
  return found->second;
}

}  // namespace artgen::test
