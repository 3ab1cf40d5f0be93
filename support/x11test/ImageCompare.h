// SPDX-License-Identifier: MIT
// Comparing regions of screenshots with a tolerance per channel. The assertion forms save the
// images of a failing comparison as PNG next to ctest's log (Testing/Temporary of the build
// folder, or the working folder when there is none) and name the files in the message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace x11test {

struct RegionDifference {
  int Mismatches = 0;  // pixels differing by more than the tolerance in some channel
  int MaxDelta = 0;    // the largest channel difference seen
  int FirstX = -1, FirstY = -1;
  std::uint32_t FirstActual = 0, FirstExpected = 0;
  std::string Describe() const;
};

// `region` in the coordinates of both images; a region pixel outside either image mismatches.
RegionDifference CompareRegion(const tk::TBitmap& actual, const tk::TBitmap& expected, const tk::TRect& region,
                               int tolerance);
RegionDifference CompareRegionToColour(const tk::TBitmap& actual, const tk::TRect& region, std::uint32_t colour,
                                       int tolerance);

// EXPECT_TRUE(RegionHasColour(shot, rect, 0xFF0000, 8, "gl-panel"));
::testing::AssertionResult RegionMatches(const tk::TBitmap& actual, const tk::TBitmap& expected,
                                         const tk::TRect& region, int tolerance, std::string_view name);
::testing::AssertionResult RegionHasColour(const tk::TBitmap& actual, const tk::TRect& region, std::uint32_t colour,
                                           int tolerance, std::string_view name);

// Where failure images go, and writing them: "<test>-<name>-actual.png" and, when given,
// "...-expected.png". Returns the paths written.
std::string ArtifactDirectory();
std::vector<std::string> SaveFailureImages(std::string_view name, const tk::TBitmap& actual,
                                           const tk::TBitmap* expected = nullptr);

}  // namespace x11test
