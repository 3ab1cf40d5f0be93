// SPDX-License-Identifier: MIT
// glGenLists gave no display list name (no rendering context, or a driver out of names): a
// layer cannot be compiled. Apart from the read failures (std::invalid_argument), so that the
// loader can skip the scene instead of failing.
#pragma once

#include <stdexcept>

class ListNameUnavailable : public std::runtime_error {
 public:
  ListNameUnavailable() : std::runtime_error("glGenLists") {}
};
