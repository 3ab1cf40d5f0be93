// SPDX-License-Identifier: MIT
// Writes scene blobs (the ID_DATA layout) from a plain description, for test fixtures and the
// scene builder. The description mirrors the records one to one; the low-level BlobWriter
// writes single values, for fixtures that must lie (wrong counts, cut strings).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace blob {

struct Vec3 {
  float X = 0, Y = 0, Z = 0;
};

struct TerrainVertex {
  Vec3 Normal;
  std::uint32_t Colour = 0;  // bytes R, G, B, 0 from least significant up
  Vec3 Position;
};

struct TerrainObject {
  std::int32_t Code = 4;
  std::vector<TerrainVertex> Vertices;        // three per triangle
  std::optional<std::int32_t> TriangleCount;  // written instead of Vertices.size() / 3 when set
};

struct AttributeBlock {
  std::string Key = "NAM";
  std::vector<std::pair<std::string, std::string>> Pairs;
};

// The colour word is written when Flags has kStylePresent, the attribute block when it has
// kStyleAttributes (scene/SceneFormat.h).
struct Style {
  std::int32_t Flags = 0;
  std::uint32_t Colour = 0;
  AttributeBlock Attributes;
};

struct Part {
  Style PartStyle;
  std::vector<Vec3> Vertices;
};

struct Shape {
  Style ShapeStyle;
  std::vector<Part> Parts;
};

struct LayerRecord {
  std::string Name;  // bytes as stored (the carried names are windows-1251)
  std::int32_t Flag = 1;
  std::int32_t Tag = 0;
  std::vector<Shape> Shapes;
};

struct Scene {
  std::vector<TerrainObject> Terrain;
  std::vector<LayerRecord> Layers;
  bool Terminator = true;  // kTerminator after the last layer
};

// Colour word from channels: red in the lowest byte.
constexpr std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

// Where one written value lies in the blob, for fixtures that cut a blob at every byte.
struct Field {
  enum class Kind : std::uint8_t { Int, Float, String, Raw };
  std::size_t Begin = 0, End = 0;  // [Begin, End); a string spans its length and its bytes
  Kind What = Kind::Raw;
};

// Records with the fields a fixture does not name left at their defaults (aggregate
// initialisation would have to spell out every field before the last one it sets).
inline Style StyleOf(std::int32_t flags, std::uint32_t colour = 0, AttributeBlock block = {}) {
  Style s;
  s.Flags = flags, s.Colour = colour, s.Attributes = std::move(block);
  return s;
}
inline Part PartOf(Style style = {}, std::vector<Vec3> vertices = {}) {
  Part p;
  p.PartStyle = std::move(style), p.Vertices = std::move(vertices);
  return p;
}
inline Shape ShapeOf(Style style, std::vector<Part> parts) {
  Shape s;
  s.ShapeStyle = std::move(style), s.Parts = std::move(parts);
  return s;
}
inline TerrainObject ObjectOf(std::int32_t code, std::vector<TerrainVertex> vertices) {
  TerrainObject o;
  o.Code = code, o.Vertices = std::move(vertices);
  return o;
}

class BlobWriter {
 public:
  // From now on, remember every value's place (off by default: the scene builder writes
  // millions of values and needs none of it).
  void LogFields() { FLogging = true; }
  const std::vector<Field>& Fields() const { return FFields; }

  void Int(std::int32_t value);
  void Float(float value);
  void String(std::string_view bytes);  // length, then the bytes
  void Raw(std::string_view bytes);

  void Write(const TerrainObject& object);
  void Write(const Style& style);
  void Write(const Part& part);
  void Write(const Shape& shape);
  void Write(const LayerRecord& layer);
  void Write(const Scene& scene);

  const std::vector<std::uint8_t>& Bytes() const { return FBytes; }
  std::vector<std::uint8_t> Take() { return std::move(FBytes); }

 private:
  void Log(std::size_t begin, Field::Kind what) {
    if (FLogging) FFields.push_back({begin, FBytes.size(), what});
  }

  std::vector<std::uint8_t> FBytes;
  bool FLogging = false;
  std::vector<Field> FFields;
};

std::vector<std::uint8_t> WriteScene(const Scene& scene);

}  // namespace blob
