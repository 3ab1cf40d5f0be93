// SPDX-License-Identifier: MIT
#include "toolkit/FloatingPoint.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

#if defined(__x86_64__) || defined(__i386__)

struct TFpuState {
  std::uint16_t ControlWord;
  std::uint32_t Mxcsr;
};

TFpuState ReadState() {
  TFpuState s{};
  asm volatile("fnstcw %0" : "=m"(s.ControlWord));
  asm volatile("stmxcsr %0" : "=m"(s.Mxcsr));
  return s;
}

void WriteState(TFpuState s) {
  asm volatile("fnclex");  // no pending x87 exception may fire once unmasked
  asm volatile("fldcw %0" : : "m"(s.ControlWord));
  asm volatile("ldmxcsr %0" : : "m"(s.Mxcsr));
}

// The state after masking, starting from `start`; the caller's state is restored.
TFpuState MaskFrom(TFpuState start) {
  const TFpuState saved = ReadState();
  WriteState(start);
  MaskFloatingPointExceptions();
  const TFpuState after = ReadState();
  WriteState(saved);
  return after;
}

struct TCase {
  const char* Name;
  TFpuState Start;
};

class FloatingPointTest : public ::testing::TestWithParam<TCase> {};

TEST_P(FloatingPointTest, SetsTheMaskBitsAndKeepsTheRest) {
  const TCase& c = GetParam();
  const TFpuState after = MaskFrom(c.Start);
  EXPECT_EQ(after.ControlWord, c.Start.ControlWord | 0x3F) << c.Name;
  EXPECT_EQ(after.Mxcsr, c.Start.Mxcsr | 0x1F80) << c.Name;
}

const TCase kCases[] = {
    {"already masked (the defaults)", {0x037F, 0x1F80}},
    {"all unmasked", {0x0340, 0x0000}},
    {"rounding and precision kept", {0x0C40, 0x6000}},                // x87: round toward zero, single precision
    {"some masked, some not", {0x0365, 0x0A80}},                      // invalid, divide, underflow, precision
    {"flush-to-zero and denormals-are-zero kept", {0x0340, 0x8040}},  // MXCSR FZ and DAZ
    {"sticky flags kept", {0x0340, 0x0021}},                          // MXCSR invalid and precision flags
};

INSTANTIATE_TEST_SUITE_P(Cases, FloatingPointTest, ::testing::ValuesIn(kCases), TCaseName());

#endif

}  // namespace
}  // namespace tk
