// SPDX-License-Identifier: MIT
#include "tools/scenebuild/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/scenebuild/Clip.h"
#include "tools/scenebuild/EarClipping.h"
#include "tools/scenebuild/Lattice.h"
#include "tools/scenebuild/Palette.h"
#include "tools/scenebuild/TrianglePlane.h"

namespace scenebuild {

namespace {

// An outside cell gets no triangles, an inside cell its two whole halves, and a border cell its
// halves clipped to the outline.
constexpr std::uint8_t kOutside = 0, kInside = 1, kBorder = 2;
// Box queries reach this fraction of a cell further, far more than any snapping moves a point.
constexpr double kCellPad = 1e-3;

// Unit surface normal from the relief's gradient; straight up where the relief was cut at sea level.
blob::Vec3 NormalOf(const ReliefSample& s, bool below) {
  if (below) return {0, 0, 1};
  // HeightToZ is a plain scaling, so it converts slopes as well as heights. Dividing by units per
  // degree turns a rise per degree into a rise per model unit; the upward normal is then (-zx,
  // -zy, 1) scaled to length 1.
  const double zx = HeightToZ(s.DLon) / UnitsPerDegreeLon();
  const double zy = HeightToZ(s.DLat) / UnitsPerDegreeLat();
  const double length = std::sqrt(zx * zx + zy * zy + 1);
  return {static_cast<float>(-zx / length), static_cast<float>(-zy / length), static_cast<float>(1 / length)};
}

blob::TerrainVertex MakeVertex(const Point2& p, double z, const ReliefSample& s, bool below) {
  // The colour comes from the vertex's own z and not from the relief sample, so a vertex raised to
  // sea level is tinted as 0 m.
  return {NormalOf(s, below),
          HypsometricColour(ZToHeight(z)),
          {static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(z)}};
}

Point2 PositionOf(const blob::TerrainVertex& v) { return {v.Position.X, v.Position.Y}; }

// Index of the cell holding v along one axis, reaching `pad` cells further.
int CellOf(double v, double origin, double size, double pad) {
  // floor, unlike a plain cast, puts a value just before the origin in cell -1 instead of 0. With
  // a pad of 0.001, a value 2.9995 cells along counts as cell 3, and with -0.001 one at 3.0005
  // counts as cell 2.
  return static_cast<int>(std::floor((v - origin) / size + pad));
}

}  // namespace

// The steps depend on each other: the cell range comes from the outline, the nodes from the cell
// range, the cell kinds from the outline, and the tiles from all of these.
TerrainMesh::TerrainMesh(const BicubicSurface& relief, const std::vector<Point2>& outline, MeshOptions options)
    : FRelief(relief), FOptions(options) {
  const ReliefGrid& grid = relief.Grid();
  if (options.Refinement < 1 || options.TileCells < 1) throw std::invalid_argument("mesh options must be positive");
  // The outline goes to the lattice and back, so that marking cells and clipping them work with
  // the same snapped points.
  const ClipperLib::Path ring = ToLatticePath(outline);
  if (ring.size() < 3) throw std::runtime_error("country outline has fewer than three points");
  std::vector<Point2> border;
  for (const ClipperLib::IntPoint& q : ring) border.push_back(FromLattice(q));

  double minLon = 1e9, maxLon = -1e9, minLat = 1e9, maxLat = -1e9;
  for (const Point2& p : border) {
    const LonLat g = Unproject(p);
    minLon = std::min(minLon, g.Lon), maxLon = std::max(maxLon, g.Lon);
    minLat = std::min(minLat, g.Lat), maxLat = std::max(maxLat, g.Lat);
  }
  FCellLon = grid.LonStep() / options.Refinement;
  FCellLat = grid.LatStep() / options.Refinement;
  // Rounding down here and up for the last column and row makes the cells cover the whole outline.
  // With the grid's west at 20 and cells of 0.25 degrees, an outline from 22.36 to 28.6 covers
  // cell edges 9 to 35, so 26 columns.
  FFirstColumn = static_cast<int>(std::floor((minLon - grid.WestLon()) / FCellLon));
  FFirstRow = static_cast<int>(std::floor((minLat - grid.SouthLat()) / FCellLat));
  const int lastColumn = static_cast<int>(std::ceil((maxLon - grid.WestLon()) / FCellLon));
  const int lastRow = static_cast<int>(std::ceil((maxLat - grid.SouthLat()) / FCellLat));
  // A row of n nodes bounds n - 1 grid steps, each split into Refinement cells. No cell may reach
  // past them, as its corners would have no relief under them.
  if (FFirstColumn < 0 || FFirstRow < 0 || lastColumn > (grid.Columns() - 1) * options.Refinement ||
      lastRow > (grid.Rows() - 1) * options.Refinement)
    throw std::runtime_error("the relief grid does not cover the country outline");
  FColumns = lastColumn - FFirstColumn;
  FRows = lastRow - FFirstRow;

  auto lonOf = [&](int i) { return grid.WestLon() + (FFirstColumn + i) * FCellLon; };
  auto latOf = [&](int j) { return grid.SouthLat() + (FFirstRow + j) * FCellLat; };
  FOrigin = Project({lonOf(0), latOf(0)});
  FCellWidth = UnitsPerDegreeLon() * FCellLon;
  FCellHeight = UnitsPerDegreeLat() * FCellLat;
  // There is one more node than cells along each axis, so the row stride here is FColumns + 1,
  // while the cell arrays use FColumns.
  FNodes.resize(static_cast<std::size_t>(FColumns + 1) * (FRows + 1));
  for (int j = 0; j <= FRows; ++j) {
    for (int i = 0; i <= FColumns; ++i) {
      const LonLat g{lonOf(i), latOf(j)};
      const Point2 p = Project(g);
      const ReliefSample s = relief.At(g.Lon, g.Lat);
      Node& node = FNodes[static_cast<std::size_t>(j) * (FColumns + 1) + i];
      // Below remembers that the relief was under the sea, which can no longer be told from z once
      // the height is raised to 0.
      node.Below = s.Height < 0;
      node.Vertex = MakeVertex({Snap(p.X), Snap(p.Y)}, HeightToZ(std::max(0.0, s.Height)), s, node.Below);
    }
  }

  FCellKind.assign(static_cast<std::size_t>(FColumns) * FRows, kOutside);
  FCellTriangles.assign(FCellKind.size(), {});
  // Border cells must be marked first, because MarkInsideCells leaves them alone, and BuildTile
  // needs both marks in place.
  MarkBorderCells(border);
  MarkInsideCells(border);
  const int tile = options.TileCells;
  // The last tile of a row or column may be smaller: 10 rows with tiles of 4 give 4, 4 and 2.
  for (int tj = 0; tj * tile < FRows; ++tj)
    for (int ti = 0; ti * tile < FColumns; ++ti) BuildTile(ti, tj, border);
}

void TerrainMesh::MarkBorderCells(const std::vector<Point2>& outline) {
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Point2& a = outline[k];
    // The index wraps round, so the ring is closed without its first point being repeated at the
    // end.
    const Point2& b = outline[(k + 1) % outline.size()];
    auto cell = [](double v, double origin, double size, double pad, int count) {
      // A point on the outer edge of the last cell computes to the index `count`; clamping puts it
      // back in that last cell.
      return std::clamp(CellOf(v, origin, size, pad), 0, count - 1);
    };
    const int i0 = cell(std::min(a.X, b.X), FOrigin.X, FCellWidth, -kCellPad, FColumns);
    const int i1 = cell(std::max(a.X, b.X), FOrigin.X, FCellWidth, kCellPad, FColumns);
    const int j0 = cell(std::min(a.Y, b.Y), FOrigin.Y, FCellHeight, -kCellPad, FRows);
    const int j1 = cell(std::max(a.Y, b.Y), FOrigin.Y, FCellHeight, kCellPad, FRows);
    // The edge's whole bounding box is marked, which may be more cells than it crosses. An extra
    // mark only costs a clip, while a missed one would leave a cell uncut or empty.
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) FCellKind[static_cast<std::size_t>(j) * FColumns + i] = kBorder;
  }
}

void TerrainMesh::MarkInsideCells(const std::vector<Point2>& outline) {
  // Even-odd rule along the line through each row's cell centres; border cells are already marked.
  std::vector<double> crossings;
  for (int j = 0; j < FRows; ++j) {
    const double y = FOrigin.Y + (j + 0.5) * FCellHeight;
    crossings.clear();
    for (std::size_t k = 0; k < outline.size(); ++k) {
      const Point2& a = outline[k];
      const Point2& b = outline[(k + 1) % outline.size()];
      // An end exactly on the line counts as not above it, so an outline passing through a vertex
      // there is counted once. Horizontal edges never pass the test, which also keeps the divisor
      // from being zero.
      if ((a.Y > y) != (b.Y > y)) crossings.push_back(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (int i = 0; i < FColumns; ++i) {
      const double x = FOrigin.X + (i + 0.5) * FCellWidth;
      // Counts the crossings west of the centre. With crossings at 2 and 7, a centre at 5 has one
      // before it and is inside, and one at 8 has two and is outside.
      const auto before = std::lower_bound(crossings.begin(), crossings.end(), x) - crossings.begin();
      std::uint8_t& kind = FCellKind[static_cast<std::size_t>(j) * FColumns + i];
      if (kind != kBorder && before % 2 == 1) kind = kInside;
    }
  }
}

blob::TerrainVertex TerrainMesh::VertexAt(const Point2& p, const TerrainTriangle& parent) const {
  // A corner that survives the clip is returned unchanged, so it keeps the height, normal and
  // colour it has in the neighbouring triangles. The match is made in float, the form in which
  // positions are stored.
  for (const blob::TerrainVertex& corner : parent)
    if (corner.Position.X == static_cast<float>(p.X) && corner.Position.Y == static_cast<float>(p.Y)) return corner;
  // A new point on the outline: it stays on its parent's plane, so the surface has no step.
  const double z = std::max(0.0, PlaneZ(parent[0].Position, parent[1].Position, parent[2].Position, p.X, p.Y));
  // Height comes from the parent's plane, but the normal comes from the relief at this very point,
  // so shading follows the terrain rather than the flat triangle.
  const LonLat g = Unproject(p);
  const ReliefSample s = FRelief.At(g.Lon, g.Lat);
  return MakeVertex(p, z, s, s.Height < 0);
}

// Appends one tile's triangles in a single run, which becomes one object. Inside cells are copied
// whole; border cells are clipped half by half.
void TerrainMesh::BuildTile(int ti, int tj, const std::vector<Point2>& outline) {
  const int tile = FOptions.TileCells;
  const int i0 = ti * tile, i1 = std::min(FColumns, i0 + tile);
  const int j0 = tj * tile, j1 = std::min(FRows, j0 + tile);
  ClipperLib::Paths tileOutline;
  // The tile's outline is cut at its first border cell and reused for the others, so a tile
  // without border cells does no clipping.
  bool clipped = false;
  const auto first = static_cast<std::uint32_t>(FTriangles.size());
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1; ++i) {
      const std::size_t cell = static_cast<std::size_t>(j) * FColumns + i;
      if (FCellKind[cell] == kOutside) continue;
      const blob::TerrainVertex &a = NodeAt(i, j).Vertex, &b = NodeAt(i + 1, j).Vertex;
      const blob::TerrainVertex &c = NodeAt(i + 1, j + 1).Vertex, &d = NodeAt(i, j + 1).Vertex;
      // Split along the diagonal of smaller height change, so ridges and valleys keep their line.
      TerrainTriangle halves[2];
      // The corners run a south-west, b south-east, c north-east, d north-west. With heights 0.10,
      // 0.30, 0.12 and 0.20, a-c differs by 0.02 and b-d by 0.10, so the split is along a-c.
      // Either way both halves run counter-clockwise, which the inner-side test in RiverLines.cpp
      // relies on.
      if (std::fabs(a.Position.Z - c.Position.Z) <= std::fabs(b.Position.Z - d.Position.Z)) {
        halves[0] = {a, b, c};
        halves[1] = {a, c, d};
      } else {
        halves[0] = {a, b, d};
        halves[1] = {b, c, d};
      }
      // First is taken before the cell's triangles are added and Count after, so a cell's
      // triangles must be appended without any others between them.
      FCellTriangles[cell].First = static_cast<std::uint32_t>(FTriangles.size());
      if (FCellKind[cell] == kInside) {
        FTriangles.push_back(halves[0]);
        FTriangles.push_back(halves[1]);
      } else {
        if (!clipped) {
          // The outline cut to this tile (with a little margin) keeps each clip small.
          const ClipperLib::cInt margin = 16;
          ClipperLib::IntPoint lo = ToLattice(PositionOf(NodeAt(i0, j0).Vertex));
          ClipperLib::IntPoint hi = ToLattice(PositionOf(NodeAt(i1, j1).Vertex));
          lo.X -= margin, lo.Y -= margin, hi.X += margin, hi.Y += margin;
          const ClipperLib::Path rect{{lo.X, lo.Y}, {hi.X, lo.Y}, {hi.X, hi.Y}, {lo.X, hi.Y}};
          ClipperLib::Path ring;
          for (const Point2& p : outline) ring.push_back(ToLattice(p));
          tileOutline = Intersect({ring}, {rect});
          clipped = true;
        }
        for (const TerrainTriangle& half : halves) {
          ClipperLib::Path triangle;
          for (const blob::TerrainVertex& v : half) triangle.push_back(ToLattice(PositionOf(v)));
          // Each half is clipped by itself, so that every new vertex has one parent plane to take
          // its height from. A half may come back in several pieces or in none.
          for (const ClipperLib::Path& piece : Intersect({triangle}, tileOutline))
            for (const LatticeTriangle& t : TriangulatePolygon(piece))
              FTriangles.push_back({VertexAt(FromLattice(t[0]), half), VertexAt(FromLattice(t[1]), half),
                                    VertexAt(FromLattice(t[2]), half)});
        }
      }
      FCellTriangles[cell].Count = static_cast<std::uint32_t>(FTriangles.size()) - FCellTriangles[cell].First;
    }
  }
  // A tile wholly outside the country adds no triangles and so makes no object.
  const auto count = static_cast<std::uint32_t>(FTriangles.size()) - first;
  if (count > 0) FObjects.push_back({first, count});
}

std::vector<blob::TerrainObject> TerrainMesh::Objects() const {
  std::vector<blob::TerrainObject> objects;
  for (const Range& r : FObjects) {
    blob::TerrainObject object;
    object.Code = 4;
    // Every triangle writes out its own three vertices, so shared corners are repeated.
    for (std::uint32_t k = r.First; k < r.First + r.Count; ++k)
      object.Vertices.insert(object.Vertices.end(), FTriangles[k].begin(), FTriangles[k].end());
    objects.push_back(std::move(object));
  }
  return objects;
}

std::vector<std::uint32_t> TerrainMesh::TrianglesNear(const Point2& lo, const Point2& hi) const {
  // A box off the mesh leaves the first index above the last, for example 0 and -1, so the loops
  // do not run and the result is empty.
  const int i0 = std::max(0, CellOf(lo.X, FOrigin.X, FCellWidth, -kCellPad));
  const int i1 = std::min(FColumns - 1, CellOf(hi.X, FOrigin.X, FCellWidth, kCellPad));
  const int j0 = std::max(0, CellOf(lo.Y, FOrigin.Y, FCellHeight, -kCellPad));
  const int j1 = std::min(FRows - 1, CellOf(hi.Y, FOrigin.Y, FCellHeight, kCellPad));
  std::vector<std::uint32_t> out;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const Range& r = FCellTriangles[static_cast<std::size_t>(j) * FColumns + i];
      // Whole cells are returned, so the list can hold triangles that miss the box; callers test
      // each one themselves.
      for (std::uint32_t k = r.First; k < r.First + r.Count; ++k) out.push_back(k);
    }
  // Cells are visited row by row, but triangles were numbered tile by tile, so indices from
  // several tiles come out of order. Sorting makes the first match a caller finds the lowest
  // index. Each triangle belongs to one cell, so there are no repeats.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace scenebuild
