// SPDX-License-Identifier: MIT
// The X11 test helpers that need no server: region comparison with its failure images, and
// child processes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/x11test/ChildProcess.h"
#include "support/x11test/ImageCompare.h"

namespace x11test {
namespace {

using namespace std::chrono_literals;

// Makes one-colour images whose few changed pixels, or whose size, give mismatch counts that can
// be worked out by hand. The image tests compare regions of them and follow a failure through to
// the saved files and the folder chosen for them. The process tests run short shell commands and
// check output, exit code and killing.
tk::TBitmap Solid(int width, int height, std::uint32_t colour) { return tk::TBitmap(width, height, colour); }

TEST(ImageCompareTest, CountsPixelsBeyondTheTolerance) {
  tk::TBitmap image = Solid(4, 3, 0x808080);
  image.SetPixel(2, 1, 0x808088);  // 8 off in blue
  image.SetPixel(3, 2, 0x708080);  // 16 off in red
  // The tolerance is inclusive: a difference of 8 passes at 8 and fails at 7, where both changed
  // pixels count.
  const RegionDifference loose = CompareRegionToColour(image, {0, 0, 4, 3}, 0x808080, 8);
  EXPECT_EQ(loose.Mismatches, 1);
  EXPECT_EQ(loose.MaxDelta, 16);
  EXPECT_EQ(loose.FirstX, 3);
  EXPECT_EQ(loose.FirstY, 2);
  EXPECT_EQ(CompareRegionToColour(image, {0, 0, 4, 3}, 0x808080, 7).Mismatches, 2);
  EXPECT_EQ(CompareRegionToColour(image, {0, 0, 2, 3}, 0x808080, 0).Mismatches, 0);
  EXPECT_EQ(CompareRegion(image, image, {0, 0, 4, 3}, 0).Mismatches, 0);
}

TEST(ImageCompareTest, ARegionPastEitherImageMismatches) {
  const tk::TBitmap small = Solid(2, 2, 0x123456);
  const tk::TBitmap large = Solid(4, 4, 0x123456);
  // Pixels of the region outside an image count as mismatches whatever the tolerance. Here column
  // 2 is missing over two rows; below, 16 pixels less the 4 shared leave 12.
  EXPECT_EQ(CompareRegionToColour(small, {0, 0, 3, 2}, 0x123456, 0).Mismatches, 2);
  EXPECT_EQ(CompareRegion(large, small, {0, 0, 4, 4}, 0).Mismatches, 12);
  EXPECT_EQ(CompareRegion(small, large, {-1, 0, 2, 2}, 0).Mismatches, 2);
}

TEST(ImageCompareTest, AFailureSavesTheImagesAndNamesThem) {
  const tk::TBitmap actual = Solid(3, 3, 0x000000);
  const tk::TBitmap expected = Solid(3, 3, 0xFFFFFF);
  const auto result = RegionMatches(actual, expected, {0, 0, 3, 3}, 0, "sample");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("9 pixels differ"), std::string::npos) << message;
  for (const char* suffix : {"-sample-actual.png", "-sample-expected.png"}) {
    // The file name carries the suite and test names, so renaming this test means changing the
    // string too.
    const std::string path = ArtifactDirectory() + "/ImageCompareTest.AFailureSavesTheImagesAndNamesThem" + suffix;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
  }
  EXPECT_TRUE(RegionHasColour(actual, {0, 0, 3, 3}, 0x000000, 0, "unsaved"));
}

TEST(ImageCompareTest, FailureImagesGoToTheLogFolderOfAnEnclosingBuildFolder) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path build = fs::temp_directory_path() / ("relief3d-artifacts-" + std::to_string(getpid()));
  fs::create_directories(build / "Testing" / "Temporary");
  fs::create_directories(build / "tests" / "e2e");
  // The working directory belongs to the whole process, so it is put back before the folder is
  // deleted and before the check, which may fail.
  const fs::path before = fs::current_path();
  fs::current_path(build / "tests" / "e2e");
  const std::string found = ArtifactDirectory();
  fs::current_path(before);
  fs::remove_all(build);
  EXPECT_EQ(found, (build / "Testing" / "Temporary").string());
}

TEST(ChildProcessTest, GivesTheExitCodeAndTheOutput) {
  ChildProcess child("/bin/sh", {"-c", "echo one; echo two; exit 3"});
  EXPECT_EQ(child.WaitForExit(5s), 3);
  EXPECT_EQ(child.Output(), "one\ntwo\n");
}

TEST(ChildProcessTest, WaitsForOutputAndKillsWhatRunsOn) {
  // With exec, sleep takes the shell's place and process id, so Kill ends it directly. Otherwise
  // sleep could outlive the shell.
  ChildProcess child("/bin/sh", {"-c", "echo ready; exec sleep 30"});
  EXPECT_TRUE(child.WaitForOutput("ready\n", 5s));
  EXPECT_FALSE(child.WaitForExit(20ms));
  child.Kill();
  // 128 plus signal 9 is the shell's convention for a killed process. The zero wait requires the
  // exit to be known as soon as Kill has returned.
  EXPECT_EQ(child.WaitForExit(0ms), 128 + 9);
}

TEST(ChildProcessTest, AMissingExecutableThrows) {
  EXPECT_THROW(ChildProcess("/nonexistent/program"), std::runtime_error);
}

}  // namespace
}  // namespace x11test
