// SPDX-License-Identifier: MIT
#include "toolkit/FloatingPoint.h"

#include <cstdint>

namespace tk {

void MaskFloatingPointExceptions() {
#if defined(__x86_64__) || defined(__i386__)
  constexpr std::uint16_t kX87Masks = 0x3F;    // IM DM ZM OM UM PM
  constexpr std::uint32_t kSseMasks = 0x1F80;  // the same six, bits 7..12 of MXCSR
  std::uint16_t cw = 0;
  asm volatile("fnstcw %0" : "=m"(cw));
  cw = static_cast<std::uint16_t>(cw | kX87Masks);
  asm volatile("fldcw %0" : : "m"(cw));
  std::uint32_t csr = 0;
  asm volatile("stmxcsr %0" : "=m"(csr));
  csr |= kSseMasks;
  asm volatile("ldmxcsr %0" : : "m"(csr));
#endif
}

}  // namespace tk
