// SPDX-License-Identifier: MIT
// Reading a whole input file, a fifo or a device into memory, but never more than a limit: an
// endless or huge input ends with an error instead of taking all memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;  // 256 MiB: far above any real scene

// The bytes of `path`, read in chunks. Throws std::runtime_error with a message that names the
// file and what is wrong: it cannot be opened or read, it is a directory, or it holds more than
// `maxBytes` bytes (then nothing past the limit has been read).
std::vector<std::uint8_t> ReadBounded(const std::string& path, std::size_t maxBytes);
