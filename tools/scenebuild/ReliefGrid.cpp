// SPDX-License-Identifier: MIT
#include "tools/scenebuild/ReliefGrid.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/scenebuild/TextFile.h"

namespace scenebuild {

namespace {
struct Node {
  double Lon, Lat, Height;
};

// True when `v` is `first + k * step` to within a millionth of a step.
bool OnStep(double v, double first, double step, int k) {
  // Rows are checked with a negative step, so the tolerance takes its size without the sign.
  return std::fabs(v - (first + k * step)) < 1e-6 * std::fabs(step);
}
}  // namespace

ReliefGrid ReliefGrid::Read(const std::filesystem::path& file) { return Parse(ReadTextFile(file), file.string()); }

ReliefGrid ReliefGrid::Parse(const std::string& text, const std::string& source) {
  std::vector<Node> nodes;
  std::istringstream in(text);
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    // Blank and '#' lines are skipped but still counted, so the number in an error message matches
    // the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    std::istringstream fields(line);
    Node n{};
    std::string rest;
    // A fourth field on the line is an error too, as are heights that are not finite or lie beyond
    // 20,000 m either way.
    if (!(fields >> n.Lon >> n.Lat >> n.Height) || (fields >> rest) || !std::isfinite(n.Height) ||
        std::fabs(n.Height) > 20000)
      throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": expected \"lon lat height\"");
    nodes.push_back(n);
  }
  auto fail = [&](const std::string& why) { return std::runtime_error(source + ": " + why); };
  if (nodes.size() < 16) throw fail("fewer than 4 x 4 grid nodes");

  ReliefGrid grid;
  // The first row ends where the latitude first changes, and its length is taken for all rows. The
  // check of every node further down catches rows that break elsewhere.
  int columns = 1;
  while (columns < static_cast<int>(nodes.size()) && nodes[columns].Lat == nodes[0].Lat) ++columns;
  if (columns < 4 || nodes.size() % columns != 0) throw fail("rows of unequal length");
  const int rows = static_cast<int>(nodes.size() / columns);
  if (rows < 4) throw fail("fewer than 4 rows");
  // The step is averaged over the whole row, which spreads the rounding of the printed
  // coordinates: 13 nodes from 22 to 23 give 1/12 degree. The size checks above keep both divisors
  // at 3 or more.
  const double lonStep = (nodes[columns - 1].Lon - nodes[0].Lon) / (columns - 1);
  const double latStep = (nodes[0].Lat - nodes[nodes.size() - 1].Lat) / (rows - 1);  // rows run north to south
  if (!(lonStep > 0) || !(latStep > 0)) throw fail("grid not ordered west to east and north to south");
  grid.FColumns = columns;
  grid.FRows = rows;
  grid.FWestLon = nodes[0].Lon;
  grid.FSouthLat = nodes.back().Lat;
  grid.FLonStep = lonStep;
  grid.FLatStep = latStep;
  grid.FHeights.resize(nodes.size());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Node& n = nodes[static_cast<std::size_t>(r) * columns + c];
      if (!OnStep(n.Lon, grid.FWestLon, lonStep, c) || !OnStep(n.Lat, nodes[0].Lat, -latStep, r))
        throw fail("node " + std::to_string(r * columns + c + 1) + " is off the regular grid");
      // The text starts in the north and the grid in the south, so the rows are flipped: of 10
      // rows, the first one read is stored as row 9.
      grid.FHeights[static_cast<std::size_t>(rows - 1 - r) * columns + c] = n.Height;
    }
  }
  return grid;
}

}  // namespace scenebuild
