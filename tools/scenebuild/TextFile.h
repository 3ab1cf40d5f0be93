// SPDX-License-Identifier: MIT
// Whole-file reading for the extracts, with errors that name the file.
#pragma once

#include <filesystem>
#include <string>

namespace scenebuild {

// The file's bytes; throws std::runtime_error naming the file when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace scenebuild
