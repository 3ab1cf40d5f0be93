// SPDX-License-Identifier: MIT
#include "toolkit/x11/SizeLimits.h"

#include <gtest/gtest.h>

#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// Checks that a window size is clamped to a minimum and a maximum, width and height separately.
struct TCase {
  const char* Name;
  TSize Size, Minimum, Maximum, Expected;
};

class SizeLimitsTest : public ::testing::TestWithParam<TCase> {};

TEST_P(SizeLimitsTest, ClampsToTheLimits) {
  const TCase& c = GetParam();
  EXPECT_EQ(ClampToLimits(c.Size, c.Minimum, c.Maximum), c.Expected) << c.Name;
}

// A limit of 0 means none on that side. Where the limits contradict each other the minimum wins:
// 50 with minimum 100 and maximum 80 gives 100.
const TCase kCases[] = {
    {"inside", {500, 400}, {392, 373}, {792, 573}, {500, 400}},
    {"too large", {1000, 1000}, {392, 373}, {792, 573}, {792, 573}},
    {"too small", {100, 50}, {392, 373}, {792, 573}, {392, 373}},
    {"no limits", {5000, 1}, {0, 0}, {0, 0}, {5000, 1}},
    {"a limit on one side only", {5000, 5000}, {0, 0}, {0, 600}, {5000, 600}},
    {"a maximum below the minimum", {50, 50}, {100, 100}, {80, 80}, {100, 100}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeLimitsTest, ::testing::ValuesIn(kCases), TCaseName());

}  // namespace
}  // namespace tk
