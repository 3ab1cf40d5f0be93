// SPDX-License-Identifier: MIT
// Filling holes in a relief grid: the smoothest surface that meets the land, never the sea.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/scenebuild/HarmonicFill.h"

namespace scenebuild {
namespace {

using Rows = std::vector<std::vector<double>>;

// A grid of 0.5-degree steps from `rows`, given north first as GMT writes them, whose south-west
// node is at 22 E, `southLat` N.
ReliefGrid GridOf(const Rows& rows, double southLat = 43) {
  std::string text;
  char line[96];
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      std::snprintf(line, sizeof line, "%.6f %.6f %.9f\n", 22 + 0.5 * c, southLat + 0.5 * (rows.size() - 1 - r),
                    rows[r][c]);
      text += line;
    }
  return ReliefGrid::Parse(text, "fixture");
}

TEST(HarmonicFill, ReproducesAPlaneAcrossAHole) {
  // A plane is harmonic: whatever the weights, a hole in it is filled with the plane itself.
  Rows rows(6, std::vector<double>(6));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) rows[r][c] = 100 + 10 * c + 20 * (5 - r);
  ReliefGrid grid = GridOf(rows);
  const std::vector<GridNode> holes{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}, {4, 3}};
  for (const GridNode& n : holes) grid.SetHeight(n.I, n.J, 1);  // the defect's near-zero values
  FillHarmonic(grid, holes);
  for (const GridNode& n : holes)
    EXPECT_NEAR(grid.Height(n.I, n.J), 100 + 10 * n.I + 20 * n.J, 1e-6) << n.I << ", " << n.J;
}

TEST(HarmonicFill, WeighsNeighboursByTheirDistanceOnTheGround) {
  // At 60 N a degree of longitude is half as long as one of latitude: the east and west
  // neighbours are twice as near, and weigh four times as much.
  ReliefGrid grid =
      GridOf({{300, 300, 300, 300}, {300, 200, 300, 300}, {100, 0, 100, 300}, {300, 200, 300, 300}}, 59.5);
  FillHarmonic(grid, {{1, 1}});
  EXPECT_NEAR(grid.Height(1, 1), (4 * 100 + 4 * 100 + 200 + 200) / 10.0, 1e-4);
}

TEST(HarmonicFill, MeetsTheCoastAtTheLevelOfTheLandBehindIt) {
  // Sea nodes (0 and below) are no land height: a fill reaching the sea stays level with the land.
  ReliefGrid grid = GridOf({{100, 100, 100, -10}, {100, 3, 3, -10}, {100, 3, 3, 0}, {100, 100, 100, -10}});
  const std::vector<GridNode> holes{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  FillHarmonic(grid, holes);
  for (const GridNode& n : holes) EXPECT_NEAR(grid.Height(n.I, n.J), 100, 1e-6);
  EXPECT_EQ(grid.Height(3, 1), 0);  // the sea itself is left alone
  EXPECT_EQ(grid.Height(3, 2), -10);
}

struct BadFill {
  const char* Name;
  std::vector<GridNode> Holes;
  std::string Message;
  friend void PrintTo(const BadFill& b, std::ostream* os) { *os << b.Name; }
};

class BadFills : public ::testing::TestWithParam<BadFill> {};

TEST_P(BadFills, AreRefusedByName) {
  // Node (0, 0) has only sea and the grid's edge around it, (1, 2) and (2, 2) only each other and
  // the sea; (3, 1) is next to land.
  ReliefGrid grid = GridOf({{-5, -5, -5, -5, 100}, {-5, 2, 2, -5, 100}, {-5, -5, -5, -5, 100}, {2, -5, -5, -5, 100}});
  try {
    FillHarmonic(grid, GetParam().Holes);
    FAIL() << "accepted";
  } catch (const std::exception& e) {
    EXPECT_EQ(e.what(), GetParam().Message);
  }
  EXPECT_EQ(grid.Height(1, 2), 2) << "the grid changed although the fill failed";
  EXPECT_EQ(grid.Height(3, 1), -5) << "the grid changed although the fill failed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFills,
    ::testing::Values(
        BadFill{"SurroundedBySea",
                {{0, 0}},
                "relief fill: hole nodes with no land node to fill them from: 1, the first at column 0, row 0"},
        BadFill{"OnlyEachOtherAndTheSea",
                {{3, 1}, {1, 2}, {2, 2}},
                "relief fill: hole nodes with no land node to fill them from: 2, the first at column 1, row 2"},
        BadFill{"OffTheGrid", {{1, 1}, {5, 0}}, "relief fill: column 5, row 0 is off the grid"},
        BadFill{"GivenTwice", {{1, 1}, {1, 1}}, "relief fill: column 1, row 1 given twice"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace scenebuild
