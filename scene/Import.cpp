// SPDX-License-Identifier: MIT
#include "scene/Import.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

#include "scene/GLScopes.h"
#include "scene/ListNameUnavailable.h"
#include "scene/SceneFormat.h"

static_assert(sizeof(GLuint) == sizeof(Layer{}.ListId), "a Layer holds a GL list name");

namespace {

constexpr GLfloat kChannelScale = 1.0f / 255.0f;
constexpr std::size_t kTerrainRecordBytes = 28;  // normal, colour word, position
constexpr std::size_t kVertexBytes = 12;

GLfloat Red(std::uint32_t colour) { return static_cast<GLfloat>(colour & 0xFF) * kChannelScale; }
GLfloat Green(std::uint32_t colour) { return static_cast<GLfloat>((colour >> 8) & 0xFF) * kChannelScale; }
GLfloat Blue(std::uint32_t colour) { return static_cast<GLfloat>((colour >> 16) & 0xFF) * kChannelScale; }

}  // namespace

void BinaryImport::Fail(const char* read) { throw std::invalid_argument(read); }

std::string BinaryImport::ReadString() {
  const std::int32_t n = ReadInt();
  if (n <= 0) return {};
  // Taken in place: a length beyond the data fails here, before anything is reserved for it.
  const std::uint8_t* bytes = Stream.Take(static_cast<std::size_t>(n));
  if (bytes == nullptr) Fail(kReadStringFailed);
  const void* zero = std::memchr(bytes, 0, static_cast<std::size_t>(n));
  const std::size_t length =
      zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - bytes) : static_cast<std::size_t>(n);
  return std::string(reinterpret_cast<const char*>(bytes), length);
}

void BinaryImport::ReadTerrain() {
  const std::int32_t objects = ReadInt();
  PrimitiveScope triangles(GL_TRIANGLES);
  for (std::int32_t o = 0; o < objects; ++o) {
    const std::int32_t code = ReadInt();
    const std::int32_t n = ReadInt();
    if (Observer) Observer->TerrainObject(code, n);
    // 64-bit: three records per triangle overflow int32 for a corrupt count. The loop itself
    // stays bounded by the data, since every record read either consumes bytes or throws.
    const std::int64_t records = 3 * static_cast<std::int64_t>(n);
    for (std::int64_t v = 0; v < records; ++v) {
      TerrainVertexRecord r;
      if (Stream.Remaining() >= kTerrainRecordBytes) [[likely]] {
        // A whole record: one bounds check for its seven values.
        const std::uint8_t* at = Stream.Take(kTerrainRecordBytes);
        r = {FloatAt(at),      FloatAt(at + 4),  FloatAt(at + 8), WordAt(at + 12),
             FloatAt(at + 16), FloatAt(at + 20), FloatAt(at + 24)};
        glNormal3f(r.NormalX, r.NormalY, r.NormalZ);
      } else {
        // Cut short: value by value, so that the read which runs out names the failure.
        r.NormalX = ReadFloat();
        r.NormalY = ReadFloat();
        r.NormalZ = ReadFloat();
        glNormal3f(r.NormalX, r.NormalY, r.NormalZ);
        r.Colour = static_cast<std::uint32_t>(ReadInt());
        r.X = ReadFloat();
        r.Y = ReadFloat();
        r.Z = ReadFloat();
      }
      if (Observer) Observer->TerrainVertex(r);
      glColor4f(Red(r.Colour), Green(r.Colour), Blue(r.Colour), 1.0f);
      // Just below the overlays, which lie on the stored surface.
      glVertex3f(r.X, r.Y, static_cast<GLfloat>(r.Z - 0.0001));
    }
  }
}

std::unique_ptr<Layer> BinaryImport::ReadLayer() {
  std::string name = ReadString();
  if (name == kTerminator) return nullptr;
  if (Observer) Observer->LayerName(name);
  const std::int32_t flag = ReadInt();
  if (Observer) Observer->LayerFlag(flag);
  const std::int32_t tag = ReadInt();

  const GLuint list = glGenLists(1);
  if (list == 0) throw ListNameUnavailable();
  auto layer = std::make_unique<Layer>(Layer{std::move(name), tag, list});
  CurrentLayer = layer.get();
  try {
    ListScope compiling(list);
    const std::int32_t shapes = ReadInt();
    for (std::int32_t s = 0; s < shapes; ++s) {
      GLenum primitive = GL_POINTS;
      bool stipple = false;
      std::uint32_t colour = 0;
      ReadStyle(primitive, stipple, colour);
      ReadShape(primitive, stipple, colour);
    }
  } catch (...) {
    // The unfinished layer dies with `layer`; its list goes too, and nothing points at it.
    glDeleteLists(list, 1);
    CurrentLayer = nullptr;
    throw;
  }
  return layer;
}

void BinaryImport::ReadStyle(GLenum& primitive, bool& stipple, std::uint32_t& colour) {
  const std::int32_t flags = ReadInt();
  if (flags & kStylePresent) {
    switch (flags & kPrimitiveMask) {
      case 0: primitive = GL_POINTS; break;
      case 2: primitive = GL_LINE_STRIP; break;
      case 4: primitive = GL_TRIANGLES; break;
      case 5: primitive = GL_TRIANGLE_STRIP; break;
      default: break;  // unmapped codes keep the primitive in force
    }
    if (flags & kStyleStipple) stipple = true;
    colour = static_cast<std::uint32_t>(ReadInt());
  }
  if (flags & kStyleAttributes) {
    ReadString();  // block key
    const std::int32_t pairs = ReadInt();
    if (Observer) Observer->AttributeBlock(pairs);
    for (std::int32_t p = 0; p < pairs; ++p) {
      const std::string key = ReadString();
      const std::string value = ReadString();
      if (Observer) Observer->Attribute(key, value);
    }
  }
}

void BinaryImport::ReadShape(GLenum primitive, bool stipple, std::uint32_t colour) {
  const std::int32_t parts = ReadInt();
  if (Observer) Observer->Shape(parts);
  for (std::int32_t p = 0; p < parts; ++p) {
    ReadStyle(primitive, stipple, colour);
    if (stipple) {
      glEnable(GL_LINE_STIPPLE);
      glEnable(GL_POLYGON_STIPPLE);
    } else {
      glDisable(GL_LINE_STIPPLE);
      glDisable(GL_POLYGON_STIPPLE);
    }
    PrimitiveScope drawing(primitive);
    glColor3f(Red(colour), Green(colour), Blue(colour));
    ReadVertices();
  }
}

void BinaryImport::ReadVertices() {
  const std::int32_t n = ReadInt();
  for (std::int32_t v = 0; v < n; ++v) {
    if (Stream.Remaining() >= kVertexBytes) [[likely]] {
      const std::uint8_t* at = Stream.Take(kVertexBytes);
      const GLfloat x = FloatAt(at), y = FloatAt(at + 4), z = FloatAt(at + 8);
      glVertex3f(x, y, z);
      if (Observer) Observer->LayerVertex(x, y, z);
    } else {
      // Cut short: value by value, so that the read which runs out names the failure.
      const GLfloat x = ReadFloat();
      const GLfloat y = ReadFloat();
      const GLfloat z = ReadFloat();
      glVertex3f(x, y, z);
      if (Observer) Observer->LayerVertex(x, y, z);
    }
  }
}
