// SPDX-License-Identifier: MIT
#include "tools/scenebuild/Segments.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "tools/scenebuild/TextFile.h"

namespace scenebuild {

namespace {

// Parses the next whitespace-separated number of `line` from `pos`; false when there is none.
bool NextNumber(std::string_view line, std::size_t& pos, double& value) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  if (pos == line.size()) return false;
  const char* begin = line.data() + pos;
  // from_chars skips no leading blanks, hence the loop above. It stops at the first character that
  // cannot belong to the number.
  auto [end, error] = std::from_chars(begin, line.data() + line.size(), value);
  if (error != std::errc()) return false;
  pos += static_cast<std::size_t>(end - begin);
  // A number must end at a blank or at the line's end, so "12.5abc" and "12,5" are refused rather
  // than read in part.
  return pos == line.size() || line[pos] == ' ' || line[pos] == '\t';
}

// This runs when the next header arrives and once more after the last line, because only then are
// all points of the open segment known.
void KeepIfLine(std::vector<Segment>& segments) {
  if (!segments.empty() && segments.back().Points.size() < 2) segments.pop_back();
}

}  // namespace

std::vector<Segment> ParseSegments(const std::string& text, const std::string& source) {
  std::vector<Segment> segments;
  ForEachDataLine(text, [&](std::size_t lineNumber, std::string_view line) {
    if (line.front() == '>') {
      KeepIfLine(segments);
      std::string_view header = line.substr(1);
      while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
      segments.push_back({std::string(header), {}});
      return;
    }
    std::size_t pos = 0;
    LonLat p;
    if (!NextNumber(line, pos, p.Lon) || !NextNumber(line, pos, p.Lat) ||
        line.find_first_not_of(" \t", pos) != std::string_view::npos)
      throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": expected \"lon lat\"");
    if (p.Lon < -360 || p.Lon > 360 || p.Lat < -90 || p.Lat > 90)
      throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": coordinate out of range");
    // Points go to the last segment in the list, which after a header is always the one that
    // header opened.
    if (segments.empty())
      throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": point before the first '>' header");
    std::vector<LonLat>& points = segments.back().Points;
    // Only the point just before is compared, so A, A, B, A becomes A, B, A and a ring keeps its
    // closing point.
    if (points.empty() || !(points.back() == p)) points.push_back(p);
  });
  KeepIfLine(segments);
  return segments;
}

std::vector<Segment> ReadSegments(const std::filesystem::path& file) {
  return ParseSegments(ReadTextFile(file), file.string());
}

int SegmentLevel(const std::string& header) {
  // The last "Level" in the header counts, and the 5 below is the length of that word. Text after
  // the digits is ignored, so "Level 4, x" gives 4.
  const std::size_t at = header.rfind("Level");
  if (at == std::string::npos) return -1;
  std::size_t pos = at + 5;
  while (pos < header.size() && header[pos] == ' ') ++pos;
  int level = -1;
  auto [end, error] = std::from_chars(header.data() + pos, header.data() + header.size(), level);
  // The number is used only when parsing succeeded; "Level" with no digits after it gives -1, as
  // does a header without the word.
  return error == std::errc() ? level : -1;
}

}  // namespace scenebuild
