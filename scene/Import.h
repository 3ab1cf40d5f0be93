// SPDX-License-Identifier: MIT
// Reads the scene blob value by value and compiles its terrain and layers into GL.
#pragma once

#include <GL/gl.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "scene/ImportObserver.h"
#include "scene/Layer.h"
#include "scene/MemoryStream.h"
#include "scene/SceneFormat.h"

// The blob's primitives (little-endian int32 and float32, length-prefixed byte strings) and
// the readers that walk its records, emitting GL calls into the display list being compiled.
// Every failed read throws std::invalid_argument naming it (kReadIntFailed, kReadFloatFailed or
// kReadStringFailed, scene/SceneFormat.h).
// A reader that throws first closes what it opened (primitive, layer list), so GL is left
// balanced and nothing read so far leaks.
class BinaryImport {
 public:
  explicit BinaryImport(MemoryStream& stream) : Stream(stream) {}
  BinaryImport(const BinaryImport&) = delete;
  BinaryImport& operator=(const BinaryImport&) = delete;
  virtual ~BinaryImport() = default;

  std::int32_t ReadInt() {
    std::uint32_t v;
    if (!Stream.Read(&v, sizeof v)) [[unlikely]]
      Fail(kReadIntFailed);
    return static_cast<std::int32_t>(FromLittleEndian(v));
  }

  float ReadFloat() {
    std::uint32_t v;
    if (!Stream.Read(&v, sizeof v)) [[unlikely]]
      Fail(kReadFloatFailed);
    return std::bit_cast<float>(FromLittleEndian(v));
  }

  // The bytes before the first zero among the n that follow the length; empty for n <= 0.
  std::string ReadString();

  // The terrain section as one GL_TRIANGLES primitive, each vertex 0.0001 below its stored z.
  void ReadTerrain();
  // The next layer record compiled into a fresh display list, or null at the terminator.
  // Throws ListNameUnavailable when glGenLists gives no name.
  std::unique_ptr<Layer> ReadLayer();
  // One style record applied to the style state in force.
  void ReadStyle(GLenum& primitive, bool& stipple, std::uint32_t& colour);
  // A shape's parts, each drawn with the state its own style record leaves.
  void ReadShape(GLenum primitive, bool stipple, std::uint32_t colour);
  // A vertex count and that many glVertex3f.
  void ReadVertices();

  MemoryStream& Stream;                 // not owned; outlives the reader
  Layer* CurrentLayer = nullptr;        // the layer ReadLayer is building or built last; not owned
  IImportObserver* Observer = nullptr;  // optional; not owned

 private:
  [[noreturn]] static void Fail(const char* read);

  // The values of a stretch already taken from the stream, as the reads above decode them.
  static std::uint32_t WordAt(const std::uint8_t* at) {
    std::uint32_t v;
    std::memcpy(&v, at, sizeof v);
    return FromLittleEndian(v);
  }
  static float FloatAt(const std::uint8_t* at) { return std::bit_cast<float>(WordAt(at)); }

  static std::uint32_t FromLittleEndian(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) {
      v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    }
    return v;
  }
};
