// SPDX-License-Identifier: MIT
// The elevation extract: a regular longitude/latitude grid of heights in metres.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scenebuild {

// A node of the grid: column i from the west, row j from the south.
struct GridNode {
  int I = 0, J = 0;
  friend bool operator==(const GridNode&, const GridNode&) = default;
};

class ReliefGrid {
 public:
  // Reads "lon lat height" lines (GMT grd2xyz: rows north to south, west to east in each row).
  // Throws std::runtime_error naming the file when the lines do not form one complete regular
  // grid of at least 4 x 4 nodes.
  static ReliefGrid Read(const std::filesystem::path& file);
  static ReliefGrid Parse(const std::string& text, const std::string& source);

  int Columns() const { return FColumns; }
  int Rows() const { return FRows; }
  double WestLon() const { return FWestLon; }
  double SouthLat() const { return FSouthLat; }
  double LonStep() const { return FLonStep; }
  double LatStep() const { return FLatStep; }
  // Height of node (column i from the west, row j from the south).
  double Height(int i, int j) const { return FHeights[static_cast<std::size_t>(j) * FColumns + i]; }
  void SetHeight(int i, int j, double metres) { FHeights[static_cast<std::size_t>(j) * FColumns + i] = metres; }
  double NodeLon(int i) const { return FWestLon + i * FLonStep; }
  double NodeLat(int j) const { return FSouthLat + j * FLatStep; }

 private:
  int FColumns = 0, FRows = 0;
  double FWestLon = 0, FSouthLat = 0, FLonStep = 0, FLatStep = 0;
  std::vector<double> FHeights;  // row-major from the south-west node
};

}  // namespace scenebuild
