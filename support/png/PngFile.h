// SPDX-License-Identifier: MIT
// A bitmap written out as an 8-bit RGB PNG file.
#pragma once

#include <filesystem>

#include "toolkit/Bitmap.h"

// Throws std::runtime_error naming the file when it cannot be written. The output depends on
// the pixels alone (no time stamp), so the same picture always gives the same bytes.
void WritePng(const tk::TBitmap& image, const std::filesystem::path& path);
