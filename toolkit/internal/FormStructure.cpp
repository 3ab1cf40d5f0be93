// SPDX-License-Identifier: MIT
#include "toolkit/internal/FormStructure.h"

namespace tk {

std::string UnknownClassError(std::string_view className) { return "unknown class \"" + std::string(className) + "\""; }

// A panel inside an image called Logo would give: TImage "Logo" cannot hold controls.
std::string CannotHoldControlsError(std::string_view className, std::string_view name) {
  return std::string(className) + " \"" + std::string(name) + "\" cannot hold controls";
}

std::string NameUsedTwiceError(std::string_view name) { return "the name \"" + std::string(name) + "\" is used twice"; }

}  // namespace tk
