// SPDX-License-Identifier: MIT
#include "app/HeapThresholds.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// llvmpipe bins each frame into 64 KiB blocks, about 200 of them (13 MB), taken while the frame
// is drawn and freed once it is rasterised. Left to glibc, that memory goes back to the system
// whenever the free top of the heap passes the trim threshold (128 KiB unless something freed a
// big mapping before and so raised it), and every frame faults it in again: twice the frame time.
// Above four frames' worth it stays in the heap for the next frame.
constexpr int kTrimThreshold = 64 << 20;
// Setting any threshold stops glibc's own adjusting, so the mapping threshold is set as well: well
// above the 64 KiB blocks and the 1 MiB vertex stores of compiling the lists, so both come from
// the heap and are used again; bigger one-off buffers are mapped and given back when freed.
constexpr int kMmapThreshold = 4 << 20;

}  // namespace

void FixHeapThresholds() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}
