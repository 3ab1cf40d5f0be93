// SPDX-License-Identifier: MIT
#include "tools/scenebuild/BinJoin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace scenebuild {

namespace {

bool OnBinEdge(const LonLat& p, double bin) {
  auto whole = [bin](double v) { return std::fabs(v / bin - std::round(v / bin)) < 1e-9; };
  return whole(p.Lon) || whole(p.Lat);
}

struct End {
  int Piece;
  int Side;  // 0 the first point, 1 the last
};

// Appends `piece` to `chain`, reversed when it is entered at its last point.
void Append(std::vector<LonLat>& chain, const std::vector<LonLat>& piece, bool reversed) {
  std::vector<LonLat> points = piece;
  if (reversed) std::reverse(points.begin(), points.end());
  chain.insert(chain.end(), points.begin() + (chain.empty() ? 0 : 1), points.end());
}

}  // namespace

std::vector<Segment> JoinAtBinEdges(const std::vector<Segment>& pieces, double binDegrees) {
  const int n = static_cast<int>(pieces.size());
  auto key = [](const LonLat& p) { return std::make_pair(p.Lon, p.Lat); };
  std::map<std::pair<double, double>, std::vector<End>> ends;
  for (int i = 0; i < n; ++i) {
    ends[key(pieces[i].Points.front())].push_back({i, 0});
    ends[key(pieces[i].Points.back())].push_back({i, 1});
  }
  // link[i][side]: the piece end joined to that end of piece i, Piece -1 when none.
  std::vector<std::array<End, 2>> link(n, {End{-1, 0}, End{-1, 0}});
  for (const auto& [point, meeting] : ends) {
    if (meeting.size() != 2 || !OnBinEdge({point.first, point.second}, binDegrees)) continue;
    const End a = meeting[0], b = meeting[1];
    if (a.Piece == b.Piece) continue;  // a piece closed on itself needs no join
    if (SegmentLevel(pieces[a.Piece].Header) != SegmentLevel(pieces[b.Piece].Header)) continue;
    link[a.Piece][a.Side] = b;
    link[b.Piece][b.Side] = a;
  }

  std::vector<bool> used(n, false);
  std::vector<Segment> joined;
  // Walks from piece `first`, entered at side `entry`, along the links until the chain ends.
  auto walk = [&](int first, int entry) {
    Segment out{pieces[first].Header, {}};
    int piece = first, side = entry;
    while (piece >= 0 && !used[piece]) {
      used[piece] = true;
      Append(out.Points, pieces[piece].Points, side == 1);
      const End next = link[piece][1 - side];
      piece = next.Piece;
      side = next.Side;
    }
    joined.push_back(std::move(out));
  };
  // Open chains first start at a free end; what is left are rings.
  for (int i = 0; i < n; ++i) {
    if (used[i]) continue;
    if (link[i][0].Piece < 0)
      walk(i, 0);
    else if (link[i][1].Piece < 0)
      walk(i, 1);
  }
  for (int i = 0; i < n; ++i)
    if (!used[i]) walk(i, 0);
  return joined;
}

}  // namespace scenebuild
