// SPDX-License-Identifier: MIT
#pragma once
// Whole-file reads and writes; a failure throws std::runtime_error naming the file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace artgen {

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace artgen
