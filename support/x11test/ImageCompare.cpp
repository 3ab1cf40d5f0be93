// SPDX-License-Identifier: MIT
#include "support/x11test/ImageCompare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/png/PngFile.h"

namespace x11test {

namespace {

// Compares a region of a picture with another picture or with one colour, and turns the outcome
// into a gtest result. Both comparisons wrap what they expect in a callback and share one pixel
// walk, which fills a RegionDifference. The assertion forms hand that to a common verdict, which
// on a mismatch adds the description and saves the pictures involved. A pixel's difference is its
// largest channel difference, not the sum of the three.
int ChannelDelta(std::uint32_t a, std::uint32_t b) {
  int delta = 0;
  for (int shift : {16, 8, 0}) {
    // The casts come before the subtraction because unsigned values would wrap below zero.
    // 0x102030 against 0x122033 gives 2, 0 and 3, so the result is 3; the top byte plays no part.
    delta = std::max(delta, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return delta;
}

// Walks the region; `expected` gives the wanted colour of a pixel, or nothing when the pixel
// lies outside the expected image.
RegionDifference Compare(const tk::TBitmap& actual, const tk::TRect& region, int tolerance,
                         const std::function<std::optional<std::uint32_t>(int, int)>& expected) {
  RegionDifference d;
  // Right and Bottom are exclusive, so an empty region visits no pixel and counts as a match.
  for (int y = region.Top; y < region.Bottom; ++y) {
    for (int x = region.Left; x < region.Right; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < actual.Width() && y < actual.Height();
      const auto want = expected(x, y);
      const std::uint32_t got = inside ? actual.Pixel(x, y) : 0;
      // 256 is one above the largest possible channel difference, so a pixel outside either image
      // mismatches even at tolerance 255.
      const int delta = inside && want ? ChannelDelta(got, *want) : 256;
      // Differences within the tolerance count here too, so MaxDelta can be above 0 with no
      // mismatch. The 256 marker is kept out.
      if (inside && want) d.MaxDelta = std::max(d.MaxDelta, delta);
      if (delta <= tolerance) continue;
      // The old count is tested, so only the first mismatch in row order records its place and
      // colours. A side that lies outside its image is recorded as 0.
      if (d.Mismatches++ == 0) {
        d.FirstX = x;
        d.FirstY = y;
        d.FirstActual = got;
        d.FirstExpected = want.value_or(0);
      }
    }
  }
  return d;
}

std::string Hex(std::uint32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%06X", c & 0xFFFFFF);
  return buffer;
}

std::string RegionText(const tk::TRect& r) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%d,%d)-(%d,%d)", r.Left, r.Top, r.Right, r.Bottom);
  return buffer;
}

::testing::AssertionResult Verdict(const RegionDifference& d, const tk::TRect& region, std::string_view name,
                                   const tk::TBitmap& actual, const tk::TBitmap* expected) {
  // A match returns before any image is written.
  if (d.Mismatches == 0) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << "region " << name << " " << RegionText(region) << ": " << d.Describe();
  for (const std::string& path : SaveFailureImages(name, actual, expected)) failure << "\n  saved " << path;
  return failure;
}

}  // namespace

std::string RegionDifference::Describe() const {
  if (Mismatches == 0) return "no difference";
  return std::to_string(Mismatches) + " pixels differ, the first at (" + std::to_string(FirstX) + "," +
         std::to_string(FirstY) + "): " + Hex(FirstActual) + " instead of " + Hex(FirstExpected) +
         "; largest channel difference " + std::to_string(MaxDelta);
}

RegionDifference CompareRegion(const tk::TBitmap& actual, const tk::TBitmap& expected, const tk::TRect& region,
                               int tolerance) {
  return Compare(actual, region, tolerance, [&](int x, int y) -> std::optional<std::uint32_t> {
    if (x < 0 || y < 0 || x >= expected.Width() || y >= expected.Height()) return std::nullopt;
    return expected.Pixel(x, y);
  });
}

RegionDifference CompareRegionToColour(const tk::TBitmap& actual, const tk::TRect& region, std::uint32_t colour,
                                       int tolerance) {
  // A single colour has no bounds, so only the actual image can make a pixel fall outside.
  return Compare(actual, region, tolerance, [&](int, int) -> std::optional<std::uint32_t> { return colour; });
}

::testing::AssertionResult RegionMatches(const tk::TBitmap& actual, const tk::TBitmap& expected,
                                         const tk::TRect& region, int tolerance, std::string_view name) {
  return Verdict(CompareRegion(actual, expected, region, tolerance), region, name, actual, &expected);
}

::testing::AssertionResult RegionHasColour(const tk::TBitmap& actual, const tk::TRect& region, std::uint32_t colour,
                                           int tolerance, std::string_view name) {
  return Verdict(CompareRegionToColour(actual, region, colour, tolerance), region, name, actual, nullptr);
}

std::string ArtifactDirectory() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Climbs from the working folder towards the root, and the nearest folder that contains
  // Testing/Temporary wins.
  for (fs::path dir = fs::current_path(ec); !ec && !dir.empty(); dir = dir.parent_path()) {
    std::error_code missing;  // a folder without one is no reason to stop looking further up
    if (fs::is_directory(dir / "Testing" / "Temporary", missing)) return (dir / "Testing" / "Temporary").string();
    // The root is its own parent, so without this check the loop would never end.
    if (dir == dir.parent_path()) break;
  }
  return fs::current_path(ec).string();
}

std::vector<std::string> SaveFailureImages(std::string_view name, const tk::TBitmap& actual,
                                           const tk::TBitmap* expected) {
  std::string stem;
  // Outside a running test there is no test info, and the files are then named by `name` alone.
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    stem = std::string(test->test_suite_name()) + "." + test->name() + "-";
  }
  stem += std::string(name);
  for (char& c : stem) {
    // Parameterized tests have a slash in their names, which would be read as a folder.
    // "Suite.Test/0-gl panel" becomes "Suite.Test_0-gl_panel".
    if (c == '/' || c == ' ') c = '_';
  }
  std::vector<std::string> written;
  auto save = [&](const tk::TBitmap& image, const char* suffix) {
    if (image.Empty()) return;
    const std::string path = ArtifactDirectory() + "/" + stem + suffix;
    try {
      WritePng(image, path);
      written.push_back(path);
    } catch (const std::exception& e) {
      // A failed save becomes an entry in the list instead of an exception, so the comparison's
      // own message still reaches the test log.
      written.push_back(std::string("(not saved: ") + e.what() + ")");
    }
  };
  save(actual, "-actual.png");
  if (expected) save(*expected, "-expected.png");
  return written;
}

}  // namespace x11test
