// SPDX-License-Identifier: MIT
// Watches what the program asks operator new for, to show a read reserves nothing large and
// keeps nothing per record beyond a bound.
#pragma once

#include <cstddef>

// Records the largest single request made while it lives, and the most bytes held at once
// beyond what was held when it started. This test executable replaces the global operator new
// and delete to feed it.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t Largest() const;
  std::size_t Peak() const;
};
