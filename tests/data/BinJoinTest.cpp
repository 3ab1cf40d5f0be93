// SPDX-License-Identifier: MIT
// Rejoining pieces cut at GMT's bin edges, and only those.
#include <gtest/gtest.h>

#include "tools/scenebuild/BinJoin.h"

namespace scenebuild {
namespace {

using Line = std::vector<LonLat>;

// Expected fixes the order of the lines and the direction of their points, not just which pieces
// were joined.
struct JoinCase {
  const char* Name;
  std::vector<Segment> Pieces;
  std::vector<Line> Expected;
};

// The bin number is the same in every header, so only the level and the points can tell pieces
// apart.
Segment Piece(Line points, int level = 2) {
  return {"River Bin # 1, Level " + std::to_string(level), std::move(points)};
}

class BinJoin : public ::testing::TestWithParam<JoinCase> {};

// Only the points are compared, so the header of a joined line goes unchecked. The cases are laid
// out for edges at whole degrees, matching the 1.0 passed here.
TEST_P(BinJoin, JoinsExactlyWhatTheBinsCut) {
  std::vector<Line> lines;
  for (const Segment& s : JoinAtBinEdges(GetParam().Pieces, 1.0)) lines.push_back(s.Points);
  EXPECT_EQ(lines, GetParam().Expected);
}

// A shared end is kept once: two pieces of two points meeting at 25.0,42.2 give three points. In
// the end-to-end case both pieces finish at 24.7,43.0, so the second is turned round before it is
// added. Three ends at one point are ambiguous, so none of them are joined. In the chain case the
// first piece listed lies in the middle; the line starts instead at 26.3,42.6, the free end of the
// second piece, and runs backwards to 24.5,42.1. The lake's halves share both ends, so its first
// point returns as its last.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinJoin,
    ::testing::Values(JoinCase{"EndToStartOnALongitudeEdge",
                               {Piece({{24.5, 42.1}, {25.0, 42.2}}), Piece({{25.0, 42.2}, {25.4, 42.3}})},
                               {{{24.5, 42.1}, {25.0, 42.2}, {25.4, 42.3}}}},
                      JoinCase{"EndToEndReversesThePiece",
                               {Piece({{24.5, 42.1}, {24.7, 43.0}}), Piece({{24.9, 43.4}, {24.7, 43.0}})},
                               {{{24.5, 42.1}, {24.7, 43.0}, {24.9, 43.4}}}},
                      JoinCase{"MeetingOffABinEdgeStaysApart",
                               {Piece({{24.5, 42.1}, {24.6, 42.2}}), Piece({{24.6, 42.2}, {24.7, 42.3}})},
                               {{{24.5, 42.1}, {24.6, 42.2}}, {{24.6, 42.2}, {24.7, 42.3}}}},
                      JoinCase{
                          "ConfluenceOnABinEdgeStaysApart",
                          {Piece({{24.5, 42.1}, {25.0, 42.2}}), Piece({{25.0, 42.2}, {25.4, 42.3}}),
                           Piece({{25.0, 42.2}, {25.1, 42.9}})},
                          {{{24.5, 42.1}, {25.0, 42.2}}, {{25.0, 42.2}, {25.4, 42.3}}, {{25.0, 42.2}, {25.1, 42.9}}}},
                      JoinCase{"DifferentLevelsStayApart",
                               {Piece({{24.5, 42.1}, {25.0, 42.2}}, 1), Piece({{25.0, 42.2}, {25.4, 42.3}}, 4)},
                               {{{24.5, 42.1}, {25.0, 42.2}}, {{25.0, 42.2}, {25.4, 42.3}}}},
                      JoinCase{"ChainFoundFromItsFreeEnd",
                               {Piece({{25.0, 42.2}, {25.4, 42.3}, {26.0, 42.5}}), Piece({{26.0, 42.5}, {26.3, 42.6}}),
                                Piece({{24.5, 42.1}, {25.0, 42.2}})},
                               {{{26.3, 42.6}, {26.0, 42.5}, {25.4, 42.3}, {25.0, 42.2}, {24.5, 42.1}}}},
                      JoinCase{"LakeCutAcrossALatitudeEdgeClosesAgain",
                               {Piece({{24.19, 42.0}, {24.2, 42.03}, {24.21, 42.0}}),
                                Piece({{24.21, 42.0}, {24.2, 41.98}, {24.19, 42.0}})},
                               {{{24.19, 42.0}, {24.2, 42.03}, {24.21, 42.0}, {24.2, 41.98}, {24.19, 42.0}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace scenebuild
