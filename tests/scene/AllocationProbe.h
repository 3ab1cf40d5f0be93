// SPDX-License-Identifier: MIT
// Watches the sizes the program asks operator new for, to show a read reserves nothing large.
#pragma once

#include <cstddef>

// Records the largest single request made while it lives. This test executable replaces the
// global operator new to feed it.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t Largest() const;
};
