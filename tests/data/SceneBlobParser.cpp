// SPDX-License-Identifier: MIT
#include "tests/data/SceneBlobParser.h"

#include <bit>
#include <cstring>
#include <string>

#include "scene/SceneFormat.h"

namespace scenetest {

namespace {

// Rebuilds a scene from its bytes in one forward pass. ParseSceneBlob sets the order of reads and
// ReadStyle and ReadVec3 take the repeated pieces, all through one cursor whose offset is the only
// reading state, so fields must be read in exactly the order they are stored. Each read first
// checks the bytes left and throws BlobFormatError with the field's label when they run short, so
// a caller gets a whole scene or none.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}

  // Puts the lowest byte first whatever the host's byte order: 01 02 00 00 reads as 513.
  std::int32_t Int(const char* what) {
    Need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(FBytes[FAt + i]) << (8 * i);
    FAt += 4;
    return static_cast<std::int32_t>(v);
  }
  float Float(const char* what) { return std::bit_cast<float>(Int(what)); }
  // A zero or negative length gives an empty string and uses only the four length bytes. Otherwise
  // the offset passes all n bytes even when the text is cut at a NUL: length 4 with "NAM\0" gives
  // "NAM" and moves 8 bytes in all.
  std::string String(const char* what) {
    const std::int32_t n = Int(what);
    if (n <= 0) return {};
    Need(static_cast<std::size_t>(n), what);
    std::string s(reinterpret_cast<const char*>(FBytes.data() + FAt), static_cast<std::size_t>(n));
    FAt += static_cast<std::size_t>(n);
    return s.substr(0, s.find('\0'));
  }
  // A count of records of at least `recordBytes` each, refused when the data cannot hold them.
  std::size_t Count(const char* what, std::size_t recordBytes) {
    const std::int32_t n = Int(what);
    if (n <= 0) return 0;
    // Dividing avoids the overflow that multiplying n could cause. With 100 bytes left and 84-byte
    // records, 100 / 84 is 1, so a count of 2 is refused.
    if (static_cast<std::size_t>(n) > Left() / recordBytes)
      throw BlobFormatError(std::string(what) + " exceeds the data");
    return static_cast<std::size_t>(n);
  }
  std::size_t At() const { return FAt; }

 private:
  // Cannot wrap below zero, because FAt advances only after Need has passed.
  std::size_t Left() const { return FBytes.size() - FAt; }
  void Need(std::size_t n, const char* what) const {
    if (n > Left()) throw BlobFormatError(std::string(what) + " runs past the end of the data");
  }

  std::span<const std::uint8_t> FBytes;
  std::size_t FAt = 0;
};

blob::Vec3 ReadVec3(Cursor& in, const char* what) {
  blob::Vec3 v;
  v.X = in.Float(what);
  v.Y = in.Float(what);
  v.Z = in.Float(what);
  return v;
}

blob::Style ReadStyle(Cursor& in) {
  blob::Style style;
  style.Flags = in.Int("style flags");
  if (style.Flags & kStylePresent) style.Colour = static_cast<std::uint32_t>(in.Int("style colour"));
  style.Attributes.Key.clear();
  if (style.Flags & kStyleAttributes) {
    style.Attributes.Key = in.String("block key");
    const std::size_t pairs = in.Count("pair count", 8);
    for (std::size_t p = 0; p < pairs; ++p) {
      std::string key = in.String("pair key");
      // The key is read in its own statement because the evaluation order of two reads inside one
      // call is unspecified.
      style.Attributes.Pairs.emplace_back(std::move(key), in.String("pair value"));
    }
  }
  return style;
}

}  // namespace

ParsedBlob ParseSceneBlob(std::span<const std::uint8_t> bytes) {
  Cursor in(bytes);
  ParsedBlob out;
  const std::size_t objects = in.Count("object count", 8);
  for (std::size_t o = 0; o < objects; ++o) {
    blob::TerrainObject object;
    object.Code = in.Int("object code");
    // Three vertices of seven 4-byte fields each make 84 bytes.
    const std::size_t triangles = in.Count("triangle count", 84);
    object.Vertices.reserve(3 * triangles);
    for (std::size_t k = 0; k < 3 * triangles; ++k) {
      blob::TerrainVertex v;
      v.Normal = ReadVec3(in, "normal");
      v.Colour = static_cast<std::uint32_t>(in.Int("colour"));
      v.Position = ReadVec3(in, "position");
      object.Vertices.push_back(v);
    }
    out.Scene.Terrain.push_back(std::move(object));
  }
  // Layers carry no count: only the terminator name ends the loop, and data without one ends in a
  // throw.
  for (;;) {
    std::string name = in.String("layer name");
    if (name == kTerminator) break;
    blob::LayerRecord layer;
    layer.Name = std::move(name);
    layer.Flag = in.Int("layer flag");
    layer.Tag = in.Int("layer tag");
    const std::size_t shapes = in.Count("shape count", 8);
    for (std::size_t s = 0; s < shapes; ++s) {
      blob::Shape shape;
      shape.ShapeStyle = ReadStyle(in);
      const std::size_t parts = in.Count("part count", 8);
      for (std::size_t p = 0; p < parts; ++p) {
        blob::Part part;
        part.PartStyle = ReadStyle(in);
        const std::size_t vertices = in.Count("vertex count", 12);
        for (std::size_t v = 0; v < vertices; ++v) part.Vertices.push_back(ReadVec3(in, "vertex"));
        shape.Parts.push_back(std::move(part));
      }
      layer.Shapes.push_back(std::move(shape));
    }
    out.Scene.Layers.push_back(std::move(layer));
  }
  out.TerminatorEnd = in.At();
  return out;
}

}  // namespace scenetest
