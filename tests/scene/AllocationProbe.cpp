// SPDX-License-Identifier: MIT
#include "tests/scene/AllocationProbe.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
bool gWatching = false;
std::size_t gLargest = 0;
// Bytes held now and at most, from the probe's start; blocks from before it that are freed
// while it watches make `gHeld` go below zero.
std::int64_t gHeld = 0;
std::int64_t gPeak = 0;
}  // namespace

AllocationProbe::AllocationProbe() {
  gLargest = 0;
  gHeld = 0;
  gPeak = 0;
  gWatching = true;
}
AllocationProbe::~AllocationProbe() { gWatching = false; }
std::size_t AllocationProbe::Largest() const { return gLargest; }
std::size_t AllocationProbe::Peak() const { return static_cast<std::size_t>(gPeak); }

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (gWatching) {
    if (size > gLargest) gLargest = size;
    gHeld += static_cast<std::int64_t>(malloc_usable_size(p));
    if (gHeld > gPeak) gPeak = gHeld;
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (gWatching && p) gHeld -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
