// SPDX-License-Identifier: MIT
// Floating-point exception masking for the calling thread.
#pragma once

namespace tk {

// Masks all six floating-point exceptions (invalid, denormal, divide by zero, overflow,
// underflow, precision) in both the x87 control word and MXCSR, keeping their other bits, so a
// GL driver's arithmetic never traps. Does nothing on a processor without these registers.
void MaskFloatingPointExceptions();

}  // namespace tk
