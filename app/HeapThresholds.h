// SPDX-License-Identifier: MIT
// glibc's heap thresholds, fixed at start for what the GL driver allocates every frame, so that
// the frame time does not depend on what the heap went through before (or on GLIBC_TUNABLES).
#pragma once

// Sets them. Called first thing in main, before the toolkit and the driver allocate; a later
// call overrides what the environment's tunables set. Does nothing outside glibc.
void FixHeapThresholds();
