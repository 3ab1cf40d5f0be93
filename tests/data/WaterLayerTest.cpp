// SPDX-License-Identifier: MIT
// The "LENGTH" values of the river parts: km with two decimals and a decimal comma.
#include <gtest/gtest.h>

#include "tools/scenebuild/WaterLayer.h"

namespace scenebuild {
namespace {

TEST(FormatLength, RoundsToHundredthsWithAComma) {
  const std::pair<double, const char*> cases[] = {
      {0, "0,00"}, {0.004, "0,00"}, {0.005, "0,01"}, {0.996, "1,00"}, {12.3, "12,30"}, {1234.567, "1234,57"},
  };
  for (const auto& [km, text] : cases) EXPECT_EQ(FormatLength(km), text) << km;
}

}  // namespace
}  // namespace scenebuild
