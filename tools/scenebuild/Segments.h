// SPDX-License-Identifier: MIT
// Polylines and rings as GMT writes them in multisegment text: a '>' header line starts each
// segment, then one "lon lat" pair a line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scenebuild {

struct LonLat {
  double Lon = 0, Lat = 0;
  friend bool operator==(const LonLat&, const LonLat&) = default;
};

struct Segment {
  std::string Header;  // the '>' line without the '>'
  std::vector<LonLat> Points;
};

// Reads every segment of a GMT multisegment file. Consecutive repeated points are dropped and so
// are segments left with fewer than two points (GMT writes zero-length pieces at bin corners).
// Throws std::runtime_error naming the file and line of anything that is not a coordinate pair.
std::vector<Segment> ReadSegments(const std::filesystem::path& file);

// The same from text already in memory; `source` names it in error messages.
std::vector<Segment> ParseSegments(const std::string& text, const std::string& source);

// The number after "Level" in a GMT header ("River Bin # 16222, Level 4"), or -1 without one.
int SegmentLevel(const std::string& header);

}  // namespace scenebuild
