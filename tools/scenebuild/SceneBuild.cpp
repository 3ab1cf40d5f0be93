// SPDX-License-Identifier: MIT
#include "tools/scenebuild/SceneBuild.h"

#include <stdexcept>

#include "tools/scenebuild/BinJoin.h"
#include "tools/scenebuild/ReliefDefect.h"
#include "tools/scenebuild/Segments.h"
#include "tools/scenebuild/TownsLayer.h"
#include "tools/scenebuild/WaterLayer.h"

namespace scenebuild {

namespace {
std::vector<Point2> Projected(const std::vector<LonLat>& points) {
  std::vector<Point2> out;
  for (const LonLat& p : points) out.push_back(Project(p));
  return out;
}
}  // namespace

blob::Scene BuildScene(const std::filesystem::path& dataDir, MeshOptions options) {
  ReliefGrid grid = ReliefGrid::Read(dataDir / "etopo5.xyz");
  // The repair must come before the surface is made from the grid, or the terrain would be shaped
  // by the defective heights.
  RepairDefects(grid);
  const BicubicSurface relief(grid);
  const std::vector<Segment> outline = ReadSegments(dataDir / "outline.txt");
  // The mesh takes a single ring as the border, so an empty file or a second island stops the
  // build here.
  if (outline.size() != 1)
    throw std::runtime_error((dataDir / "outline.txt").string() + ": expected one ring, found " +
                             std::to_string(outline.size()));
  const TerrainMesh mesh(relief, Projected(outline.front().Points), options);

  std::vector<std::vector<Point2>> lakes;
  // Lakes and rivers are joined across the bin edges while still in degrees, since the bins are
  // degree squares.
  for (const Segment& s : JoinAtBinEdges(ReadSegments(dataDir / "lakes.txt"), kBinDegrees))
    lakes.push_back(Projected(s.Points));
  std::vector<std::vector<LonLat>> rivers;
  // Rivers stay in degrees: DrapeRiver projects them itself and measures their length on the
  // sphere.
  for (const Segment& s : JoinAtBinEdges(ReadSegments(dataDir / "rivers.txt"), kBinDegrees)) rivers.push_back(s.Points);

  blob::Scene scene;
  scene.Terrain = mesh.Objects();
  // Both layers are built on the finished mesh, with water first in the scene's layer list.
  scene.Layers.push_back(BuildWaterLayer(mesh, lakes, rivers));
  scene.Layers.push_back(BuildTownsLayer(mesh, ReadTowns(dataDir / "towns.txt")));
  return scene;
}

}  // namespace scenebuild
