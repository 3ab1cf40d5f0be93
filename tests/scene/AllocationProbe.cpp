// SPDX-License-Identifier: MIT
#include "tests/scene/AllocationProbe.h"

#include <cstdlib>
#include <new>

namespace {
bool gWatching = false;
std::size_t gLargest = 0;
}  // namespace

AllocationProbe::AllocationProbe() {
  gLargest = 0;
  gWatching = true;
}
AllocationProbe::~AllocationProbe() { gWatching = false; }
std::size_t AllocationProbe::Largest() const { return gLargest; }

void* operator new(std::size_t size) {
  if (gWatching && size > gLargest) gLargest = size;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
