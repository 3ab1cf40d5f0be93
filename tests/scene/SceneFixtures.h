// Small scene descriptions shared by the scene tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/blobwriter/BlobWriter.h"

inline constexpr std::uint32_t kRed = blob::Rgb(255, 0, 0);
inline constexpr std::uint32_t kGreen = blob::Rgb(0, 255, 0);
inline constexpr std::uint32_t kBlue = blob::Rgb(0, 0, 255);
inline constexpr std::uint32_t kWhite = blob::Rgb(255, 255, 255);

// A blob of no terrain and one layer "L" (flag 1, tag 7) holding `shapes`.
inline std::vector<std::uint8_t> OneLayer(std::vector<blob::Shape> shapes) {
  blob::Scene scene;
  scene.Layers.push_back({"L", 1, 7, std::move(shapes)});
  return blob::WriteScene(scene);
}

// Records with the fields a fixture does not name left at their defaults.
inline blob::Style StyleOf(std::int32_t flags, std::uint32_t colour = 0, blob::AttributeBlock block = {}) {
  blob::Style s;
  s.Flags = flags, s.Colour = colour, s.Attributes = std::move(block);
  return s;
}
inline blob::Part PartOf(blob::Style style = {}, std::vector<blob::Vec3> vertices = {}) {
  blob::Part p;
  p.PartStyle = std::move(style), p.Vertices = std::move(vertices);
  return p;
}
inline blob::Shape ShapeOf(blob::Style style, std::vector<blob::Part> parts) {
  blob::Shape s;
  s.ShapeStyle = std::move(style), s.Parts = std::move(parts);
  return s;
}
inline blob::TerrainObject ObjectOf(std::int32_t code, std::vector<blob::TerrainVertex> vertices) {
  blob::TerrainObject o;
  o.Code = code, o.Vertices = std::move(vertices);
  return o;
}
