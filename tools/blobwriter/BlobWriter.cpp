// SPDX-License-Identifier: MIT
#include "tools/blobwriter/BlobWriter.h"

#include <bit>
#include <cstring>

#include "scene/SceneFormat.h"

namespace blob {

namespace {
// Turns a scene description into the bytes of a scene blob, appended to one growing buffer. The
// Write overloads nest from scene through layer, shape and part down to style, and end in Int,
// Float and String, which append a value and log its place. A count goes out ahead of the items it
// counts, so the order of the calls is the layout itself.
void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
}  // namespace

void BlobWriter::Int(std::int32_t value) {
  // Taken before the append, because Log pairs it with the size afterwards to form the field's
  // range.
  const std::size_t begin = FBytes.size();
  AppendLittleEndian(FBytes, static_cast<std::uint32_t>(value));
  Log(begin, Field::Kind::Int);
}

void BlobWriter::Float(float value) {
  const std::size_t begin = FBytes.size();
  // The bit pattern is stored unchanged: 1.0f is 0x3F800000 and becomes the bytes 00 00 80 3F.
  AppendLittleEndian(FBytes, std::bit_cast<std::uint32_t>(value));
  Log(begin, Field::Kind::Float);
}

void BlobWriter::String(std::string_view bytes) {
  const std::size_t begin = FBytes.size();
  // The length counts bytes, not characters, and no end mark follows: "abc" is written as 03 00 00
  // 00 61 62 63 and logged as one field of seven bytes.
  AppendLittleEndian(FBytes, static_cast<std::uint32_t>(bytes.size()));
  FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
  Log(begin, Field::Kind::String);
}

void BlobWriter::Raw(std::string_view bytes) {
  const std::size_t begin = FBytes.size();
  FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
  Log(begin, Field::Kind::Raw);
}

void BlobWriter::Write(const TerrainObject& object) {
  Int(object.Code);
  // Six vertices give a count of 2. A set TriangleCount replaces only this number; the loop below
  // still writes every vertex held.
  Int(object.TriangleCount.value_or(static_cast<std::int32_t>(object.Vertices.size() / 3)));
  for (const TerrainVertex& v : object.Vertices) {
    Float(v.Normal.X);
    Float(v.Normal.Y);
    Float(v.Normal.Z);
    Int(static_cast<std::int32_t>(v.Colour));
    Float(v.Position.X);
    Float(v.Position.Y);
    Float(v.Position.Z);
  }
}

void BlobWriter::Write(const Style& style) {
  // The flags go first because they tell a reader which of the optional fields follow; a colour
  // set without its flag is not written.
  Int(style.Flags);
  if (style.Flags & kStylePresent) Int(static_cast<std::int32_t>(style.Colour));
  if (style.Flags & kStyleAttributes) {
    String(style.Attributes.Key);
    Int(static_cast<std::int32_t>(style.Attributes.Pairs.size()));
    for (const auto& [key, value] : style.Attributes.Pairs) {
      String(key);
      String(value);
    }
  }
}

void BlobWriter::Write(const Part& part) {
  Write(part.PartStyle);
  Int(static_cast<std::int32_t>(part.Vertices.size()));
  for (const Vec3& v : part.Vertices) {
    Float(v.X);
    Float(v.Y);
    Float(v.Z);
  }
}

void BlobWriter::Write(const Shape& shape) {
  Write(shape.ShapeStyle);
  Int(static_cast<std::int32_t>(shape.Parts.size()));
  for (const Part& p : shape.Parts) Write(p);
}

void BlobWriter::Write(const LayerRecord& layer) {
  String(layer.Name);
  Int(layer.Flag);
  Int(layer.Tag);
  Int(static_cast<std::int32_t>(layer.Shapes.size()));
  for (const Shape& s : layer.Shapes) Write(s);
}

void BlobWriter::Write(const Scene& scene) {
  Int(static_cast<std::int32_t>(scene.Terrain.size()));
  for (const TerrainObject& o : scene.Terrain) Write(o);
  // Layers get no count, unlike the terrain objects, so the terminator string is what marks their
  // end.
  for (const LayerRecord& l : scene.Layers) Write(l);
  if (scene.Terminator) String(kTerminator);
}

std::vector<std::uint8_t> WriteScene(const Scene& scene) {
  BlobWriter w;
  w.Write(scene);
  return w.Take();
}

}  // namespace blob
