// SPDX-License-Identifier: MIT
#pragma once
// The artwork files as committed in the source tree, read once per test run.
#include <filesystem>
#include <string_view>

#include "toolkit/Bitmap.h"

namespace artgen::test {

std::filesystem::path PicturesDir();
std::filesystem::path IconsDir();
std::filesystem::path PreviewFile();

// The committed picture of that control, decoded.
const tk::TBitmap& CommittedPicture(std::string_view name);

}  // namespace artgen::test
