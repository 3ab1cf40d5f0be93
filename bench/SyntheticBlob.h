// SPDX-License-Identifier: MIT
// A blob of the carried scene's scale, for measuring before the real one exists.
#pragma once

#include <cstdint>
#include <vector>

// 74 terrain objects with 64,083 triangles, then one layer of 1,120 shapes, 8,646 parts and
// 110,325 vertices styled as the carried water layer, then the terminator.
std::vector<std::uint8_t> SyntheticBlob();
