// SPDX-License-Identifier: MIT
// Reading the extracts: what GMT writes is taken as it is meant; anything else is refused by name.
#include <gtest/gtest.h>

#include "tools/scenebuild/ReliefGrid.h"
#include "tools/scenebuild/Segments.h"
#include "tools/scenebuild/TownList.h"

namespace scenebuild {
namespace {

// The first piece mixes tabs and spaces and repeats its first point, which must collapse to leave
// two points. The second collapses to a single point and is dropped whole, so the shore piece,
// with its CRLF line ends, comes back at index 1.
TEST(Segments, ReadsHeadersAndPointsAndDropsZeroLengthPieces) {
  const std::vector<Segment> segments = ParseSegments(
      "> River Bin # 16222, Level 4\n22.5\t43.0\n22.5 43.0\n22.6 43.1\n"
      ">  River Bin # 16222, Level 1\n21.0 44.7\n21.0 44.7\n"  // a piece of no length at a bin corner
      "> Shore Bin # 1, Level 2\r\n23.0 42.0\r\n23.1 42.0\r\n23.0 42.1\r\n",
      "rivers");
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].Header, "River Bin # 16222, Level 4");
  EXPECT_EQ(segments[0].Points, (std::vector<LonLat>{{22.5, 43.0}, {22.6, 43.1}}));
  EXPECT_EQ(SegmentLevel(segments[0].Header), 4);
  EXPECT_EQ(segments[1].Points.size(), 3u);
  // A header without a level gives -1 instead of an error.
  EXPECT_EQ(SegmentLevel("Bulgaria Segment 0"), -1);
}

// One refused input and the whole message it must give. Text is a std::string because the grid
// cases build theirs at run time; PrintTo makes gtest show the name in place of the text.
struct BadText {
  const char* Name;
  std::string Text;
  const char* Message;
  friend void PrintTo(const BadText& t, std::ostream* os) { *os << t.Name; }
};

class BadSegments : public ::testing::TestWithParam<BadText> {};

// Only std::runtime_error is caught, so a refusal by another exception type fails the test as
// well.
TEST_P(BadSegments, AreRefusedNamingTheLine) {
  try {
    ParseSegments(GetParam().Text, "lakes.txt");
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSegments,
    ::testing::Values(BadText{"PointBeforeHeader", "22.5 43.0\n", "lakes.txt:1: point before the first '>' header"},
                      BadText{"OneNumber", "> a\n22.5 43.0\n22.5\n", "lakes.txt:3: expected \"lon lat\""},
                      BadText{"NotANumber", "> a\n22.5 4x\n", "lakes.txt:2: expected \"lon lat\""},
                      BadText{"ExtraField", "> a\n22.5 43.0 7\n", "lakes.txt:2: expected \"lon lat\""},
                      BadText{"OffTheGlobe", "> a\n22.5 95\n", "lakes.txt:2: coordinate out of range"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A 4 x 4 grid in GMT's order, rows north to south; line `line` replaced when given.
std::string Grid(int line = -1, const std::string& replacement = "") {
  std::string text;
  // Counts lines from 0, so `line` 6 is row 1, column 2. Each height is 100 * row + column, with
  // rows counted from the north, and so tells which node it belongs to.
  int n = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c, ++n)
      text += n == line ? replacement
                        : std::to_string(22.0 + c * 0.5) + " " + std::to_string(43.5 - r * 0.5) + " " +
                              std::to_string(100 * r + c) + "\n";
  return text;
}

// The text starts in the north, but row 0 of the grid is the southernmost: 43.5 - 3 * 0.5 = 42.0.
// Height(1, 0) is therefore text row 3, column 1, which is 301, and Height(2, 3) is text row 0,
// column 2, which is 2.
TEST(ReliefGrid, ReadsNodesFromTheSouthWest) {
  const ReliefGrid grid = ReliefGrid::Parse(Grid(), "etopo5.xyz");
  EXPECT_EQ(grid.Columns(), 4);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_DOUBLE_EQ(grid.NodeLon(0), 22.0);
  EXPECT_DOUBLE_EQ(grid.NodeLat(0), 42.0);
  EXPECT_DOUBLE_EQ(grid.LatStep(), 0.5);
  EXPECT_EQ(grid.Height(1, 0), 301);  // south row, second column
  EXPECT_EQ(grid.Height(2, 3), 2);
}

class BadGrid : public ::testing::TestWithParam<BadText> {};

TEST_P(BadGrid, IsRefusedByName) {
  try {
    ReliefGrid::Parse(GetParam().Text, "etopo5.xyz");
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGrid,
    ::testing::Values(
        BadText{"TooSmall", "22 43 1\n22.5 43 2\n", "etopo5.xyz: fewer than 4 x 4 grid nodes"},
        BadText{"NodeOffTheGrid", Grid(6, "23.1 43.0 5\n"), "etopo5.xyz: node 7 is off the regular grid"},
        BadText{"ShortFirstRow", Grid(3, "22.0 43.0 5\n"), "etopo5.xyz: rows of unequal length"},
        BadText{"HeightNotANumber", Grid(2, "23.0 43.5 high\n"), "etopo5.xyz:3: expected \"lon lat height\""},
        BadText{"ImpossibleHeight", Grid(2, "23.0 43.5 99999\n"), "etopo5.xyz:3: expected \"lon lat height\""}),
    [](const auto& info) { return std::string(info.param.Name); });

// The table gives latitude before longitude, while a LonLat takes longitude first. The CRLF on the
// first town and the blank line after it must leave no trace in the result.
TEST(Towns, ReadTheBulgarianNameAsWindows1251AndSkipComments) {
  const std::vector<Town> towns = ParseTowns(
      "# geonameid\tlatitude\tlongitude\tpopulation\tname in Bulgarian\tname\n"
      "727011\t42.69751\t23.32415\t1152556\tСофия\tSofia\r\n"
      "\n"
      "725993\t43.08124\t25.62904\t66217\tВелико Търново\tVeliko Tarnovo\n",
      "towns.txt");
  ASSERT_EQ(towns.size(), 2u);
  EXPECT_EQ(towns[0].GeonameId, 727011);
  EXPECT_EQ(towns[0].Place, (LonLat{23.32415, 42.69751}));
  EXPECT_EQ(towns[0].Population, 1152556);
  // One byte a letter: five here, where the UTF-8 of the input takes ten.
  EXPECT_EQ(towns[0].Name, "\xD1\xEE\xF4\xE8\xFF");
  EXPECT_EQ(towns[1].Name, "\xC2\xE5\xEB\xE8\xEA\xEE \xD2\xFA\xF0\xED\xEE\xE2\xEE");
}

class BadTowns : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTowns, AreRefusedNamingTheLine) {
  try {
    ParseTowns(GetParam().Text, "towns.txt");
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTowns,
    ::testing::Values(
        BadText{"SpacesForTabs", "# a\n727011 42.7 23.3 1152556 София Sofia\n",
                "towns.txt:2: expected geonameid, latitude, longitude, population, name and Latin name, tab-separated"},
        BadText{"NoLatinName", "727011\t42.7\t23.3\t1152556\tСофия\n",
                "towns.txt:1: expected geonameid, latitude, longitude, population, name and Latin name, tab-separated"},
        BadText{"IdNotANumber", "x1\t42.7\t23.3\t1\tСофия\tSofia\n", "towns.txt:1: geonameid is not a number above 0"},
        BadText{"LatitudeNotANumber", "1\t42,7\t23.3\t1\tСофия\tSofia\n",
                "towns.txt:1: expected latitude and longitude in degrees"},
        BadText{"OffTheGlobe", "1\t92.7\t23.3\t1\tСофия\tSofia\n", "towns.txt:1: coordinate out of range"},
        BadText{"NoPopulation", "1\t42.7\t23.3\t0\tСофия\tSofia\n",
                "towns.txt:1: population is not a whole number above 0"},
        BadText{"FractionalPopulation", "1\t42.7\t23.3\t12.5\tСофия\tSofia\n",
                "towns.txt:1: population is not a whole number above 0"},
        BadText{"NoName", "1\t42.7\t23.3\t10\t\tSofia\n", "towns.txt:1: no name"},
        BadText{"NotInWindows1251", "1\t42.7\t23.3\t10\tΑθήνα\tAthens\n",
                "towns.txt:1: name \"Αθήνα\" is not UTF-8 that windows-1251 can write"},
        BadText{"NotUtf8", "1\t42.7\t23.3\t10\t\xD1\xEE\xF4\xE8\xFF\tSofia\n",
                "towns.txt:1: name \"\xD1\xEE\xF4\xE8\xFF\" is not UTF-8 that windows-1251 can write"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace scenebuild
