// SPDX-License-Identifier: MIT
// Whole-file reading for the extracts, with errors that name the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace scenebuild {

// The file's bytes; throws std::runtime_error naming the file when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);

// Calls `line` with the number (from 1) and the text (without "\n" or "\r\n") of every line of
// `text` that is neither blank nor a '#' comment.
void ForEachDataLine(const std::string& text, const std::function<void(std::size_t, std::string_view)>& line);

}  // namespace scenebuild
