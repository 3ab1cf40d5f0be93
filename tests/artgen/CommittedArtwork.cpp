// SPDX-License-Identifier: MIT
#include "tests/artgen/CommittedArtwork.h"

#include <map>
#include <string>

#include "tools/artgen/Files.h"

namespace artgen::test {

// Finds the committed artwork below the source directory fixed at build time, and decodes each
// picture on its first request.
std::filesystem::path PicturesDir() { return std::filesystem::path(RELIEF_SOURCE_DIR) / "resources" / "pictures"; }
std::filesystem::path IconsDir() { return std::filesystem::path(RELIEF_SOURCE_DIR) / "resources" / "icons"; }
std::filesystem::path PreviewFile() { return std::filesystem::path(RELIEF_SOURCE_DIR) / "docs" / "toolbar.png"; }

const tk::TBitmap& CommittedPicture(std::string_view name) {
  // Map entries stay in place as others are added, so returned references remain valid. The
  // transparent comparison looks up a string_view without building a string.
  static std::map<std::string, tk::TBitmap, std::less<>> cache;
  auto found = cache.find(name);
  if (found == cache.end()) {
    const std::filesystem::path file = PicturesDir() / (std::string(name) + ".bmp");
    found = cache.emplace(std::string(name), tk::TBitmap::FromBmp(ReadFile(file), file.string())).first;
  }
  return found->second;
}

}  // namespace artgen::test
