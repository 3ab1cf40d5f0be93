// SPDX-License-Identifier: MIT
// ETOPO5's flat tile in Dobrudzha: the rule takes exactly its land nodes, and the fill joins the
// plateau around it without a step while every other node keeps its source height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/data/BuiltBlob.h"
#include "tools/scenebuild/ReliefDefect.h"

namespace scenebuild {
namespace {

struct RowMajor {
  bool operator()(const GridNode& a, const GridNode& b) const { return a.J != b.J ? a.J < b.J : a.I < b.I; }
};
using NodeSet = std::set<GridNode, RowMajor>;

class Dobrudzha : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Raw = ReliefGrid::Read(scenetest::SceneDataDir() / "etopo5.xyz");
    Repaired = Raw;
    RepairDefects(Repaired);
    for (const GridNode& n : DefectiveNodes(Raw)) Block.insert(n);
  }

  // The node nearest to a point given to the grid's two decimals.
  static GridNode NodeAt(double lon, double lat) {
    return {static_cast<int>(std::lround((lon - Raw.WestLon()) / Raw.LonStep())),
            static_cast<int>(std::lround((lat - Raw.SouthLat()) / Raw.LatStep()))};
  }
  static bool InBlock(int i, int j) { return Block.count({i, j}) > 0; }
  // Source land on the plateau: above sea level and outside the block.
  static bool Land(int i, int j) { return Raw.Height(i, j) > 0 && !InBlock(i, j); }
  // Calls `visit(a, b)` for every pair of east-west and north-south neighbours.
  template <typename Visit>
  static void ForEachNeighbourPair(Visit visit) {
    for (int j = 0; j < Raw.Rows(); ++j)
      for (int i = 0; i < Raw.Columns(); ++i) {
        if (i + 1 < Raw.Columns()) visit(GridNode{i, j}, GridNode{i + 1, j});
        if (j + 1 < Raw.Rows()) visit(GridNode{i, j}, GridNode{i, j + 1});
      }
  }

  static inline ReliefGrid Raw, Repaired;
  static inline NodeSet Block;
};

TEST_F(Dobrudzha, RuleTakesExactlyTheTilesLandNodes) {
  // The documented extent, row by row from the north: 14 of the 48 nodes lie in Romania, within
  // the resampling's reach of the border. The sea nodes of the box (below 0) are not taken.
  struct Row {
    double Lat, FirstLon, LastLon;
  };
  const Row table[] = {{44.00, 27.92, 28.33}, {43.92, 27.92, 28.33}, {43.83, 27.92, 28.33}, {43.75, 27.92, 28.33},
                       {43.67, 27.92, 28.33}, {43.58, 27.92, 28.33}, {43.50, 27.92, 28.33}, {43.42, 27.92, 28.17},
                       {43.33, 27.92, 27.92}, {43.25, 27.92, 27.92}};
  NodeSet expected;
  for (const Row& row : table)
    for (int i = NodeAt(row.FirstLon, row.Lat).I; i <= NodeAt(row.LastLon, row.Lat).I; ++i)
      expected.insert({i, NodeAt(row.FirstLon, row.Lat).J});
  EXPECT_EQ(expected.size(), 48u);
  EXPECT_EQ(Block, expected);
}

TEST_F(Dobrudzha, EveryOtherNodeKeepsItsSourceHeight) {
  std::size_t changed = 0;
  for (int j = 0; j < Raw.Rows(); ++j)
    for (int i = 0; i < Raw.Columns(); ++i)
      if (!InBlock(i, j) && Repaired.Height(i, j) != Raw.Height(i, j)) ++changed;
  EXPECT_EQ(changed, 0u);
}

TEST_F(Dobrudzha, FillLiesWithinTheLandAroundIt) {
  double low = 1e9, high = -1e9;
  ForEachNeighbourPair([&](const GridNode& a, const GridNode& b) {
    for (const auto& [inside, outside] : {std::pair{a, b}, std::pair{b, a}})
      if (InBlock(inside.I, inside.J) && Land(outside.I, outside.J)) {
        low = std::min(low, Raw.Height(outside.I, outside.J));
        high = std::max(high, Raw.Height(outside.I, outside.J));
      }
  });
  ASSERT_LT(low, high);
  for (const GridNode& n : Block) {
    EXPECT_GE(Repaired.Height(n.I, n.J), low) << n.I << ", " << n.J;
    EXPECT_LE(Repaired.Height(n.I, n.J), high) << n.I << ", " << n.J;
  }
}

TEST_F(Dobrudzha, FillJoinsThePlateauWithoutAStep) {
  // The largest difference between neighbouring nodes across the block's edge, before and after
  // the fill, against the largest between neighbouring land nodes elsewhere on the plateau.
  double plateau = 0, before = 0, after = 0;
  auto onPlateau = [](const GridNode& n) {
    const double lon = Raw.NodeLon(n.I), lat = Raw.NodeLat(n.J);
    return lon >= 27.0 && lon <= 28.6 && lat >= 43.45 && lat <= 44.2;
  };
  ForEachNeighbourPair([&](const GridNode& a, const GridNode& b) {
    const bool blockA = InBlock(a.I, a.J), blockB = InBlock(b.I, b.J);
    if (blockA != blockB && (Land(a.I, a.J) || Land(b.I, b.J))) {
      before = std::max(before, std::fabs(Raw.Height(a.I, a.J) - Raw.Height(b.I, b.J)));
      after = std::max(after, std::fabs(Repaired.Height(a.I, a.J) - Repaired.Height(b.I, b.J)));
    } else if (Land(a.I, a.J) && Land(b.I, b.J) && onPlateau(a) && onPlateau(b)) {
      plateau = std::max(plateau, std::fabs(Raw.Height(a.I, a.J) - Raw.Height(b.I, b.J)));
    }
  });
  EXPECT_GT(before, plateau) << "the source no longer shows the step this repair is for";
  EXPECT_LE(after, plateau) << "metres across the block's edge";
}

}  // namespace
}  // namespace scenebuild
