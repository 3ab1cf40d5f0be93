// SPDX-License-Identifier: MIT
// The terrain model: the relief resampled on a fine regular grid, each grid cell split into two
// triangles, the cells on the border clipped exactly to the country's outline. The triangles are
// grouped into square tiles, one terrain object each, and indexed by cell for draping overlays.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"
#include "tools/scenebuild/BicubicSurface.h"
#include "tools/scenebuild/Projection.h"

namespace scenebuild {

// Three vertices counter-clockwise from above, positions exactly as stored in the blob.
using TerrainTriangle = std::array<blob::TerrainVertex, 3>;

struct MeshOptions {
  int Refinement = 4;  // fine cells per grid cell along each axis
  int TileCells = 24;  // fine cells along each side of a tile
};

class TerrainMesh {
 public:
  // Builds the mesh inside `outline` (a closed ring in model coordinates).
  TerrainMesh(const BicubicSurface& relief, const std::vector<Point2>& outline, MeshOptions options = {});

  // The terrain objects for the blob, tiles from the south-west, object code 4.
  std::vector<blob::TerrainObject> Objects() const;
  const std::vector<TerrainTriangle>& Triangles() const { return FTriangles; }
  // Indices of the triangles of every cell that meets the box [lo, hi], in ascending order.
  std::vector<std::uint32_t> TrianglesNear(const Point2& lo, const Point2& hi) const;

 private:
  struct Node {
    blob::TerrainVertex Vertex;
    bool Below = false;  // the bicubic surface dips below sea level here
  };
  struct Range {
    std::uint32_t First = 0, Count = 0;
  };

  const Node& NodeAt(int i, int j) const { return FNodes[static_cast<std::size_t>(j) * (FColumns + 1) + i]; }
  void MarkBorderCells(const std::vector<Point2>& outline);
  void MarkInsideCells(const std::vector<Point2>& outline);
  void BuildTile(int ti, int tj, const std::vector<Point2>& outline);
  blob::TerrainVertex VertexAt(const Point2& p, const TerrainTriangle& parent) const;

  const BicubicSurface& FRelief;
  MeshOptions FOptions;
  int FFirstColumn = 0, FFirstRow = 0;  // fine node offset from the grid's south-west node
  int FColumns = 0, FRows = 0;          // fine cells
  double FCellLon = 0, FCellLat = 0;    // degrees
  Point2 FOrigin;                       // model position of the first fine node
  double FCellWidth = 0, FCellHeight = 0;
  std::vector<Node> FNodes;
  std::vector<std::uint8_t> FCellKind;  // 0 outside, 1 inside, 2 on the border
  std::vector<Range> FCellTriangles;
  std::vector<TerrainTriangle> FTriangles;
  std::vector<Range> FObjects;
};

}  // namespace scenebuild
