// SPDX-License-Identifier: MIT
// Read-only access to the resources linked into the running executable.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tk {

// The bytes of resource `name` of `type`, valid for the life of the program, or nothing when the
// executable carries no such resource. Names and types compare exactly.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name, std::string_view type);

}  // namespace tk
