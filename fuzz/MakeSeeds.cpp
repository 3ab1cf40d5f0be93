// SPDX-License-Identifier: MIT
// relief-fuzz-seeds DIR: writes a few small valid blobs, one per kind of record, as the
// fuzzer's starting corpus.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/blobwriter/BlobWriter.h"

using blob::PartOf;
using blob::StyleOf;

// Builds scenes in memory and saves each through blob::WriteScene. Later scenes reuse earlier
// ones, so the order of the steps matters: "whole" is the layers plus the terrain, and
// "unterminated" is "whole" without its terminator.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: relief-fuzz-seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const auto save = [&](const char* name, const blob::Scene& scene) {
    const std::vector<std::uint8_t> bytes = blob::WriteScene(scene);
    // The stream is a temporary, so each file is flushed and closed before the next save; binary
    // mode keeps newline bytes untranslated.
    std::ofstream(dir + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  const blob::AttributeBlock named{"NAM", {{"NAM", "Lake"}, {"LENGTH", "1,5"}}};
  const blob::Vec3 a{0, 0, 0}, b{1, 0, 0.5f}, c{0, 1, 0.25f};

  save("empty", {});
  blob::Scene terrain;
  blob::TerrainObject object;
  object.Vertices = {{{0, 0, 1}, blob::Rgb(10, 200, 30), a}, {{0, 0, 1}, 0, b}, {{0, 0.6f, 0.8f}, 0xFFFFFFFF, c}};
  terrain.Terrain = {object, object};
  save("terrain", terrain);

  blob::Scene layers;
  blob::Shape lakes;
  lakes.ShapeStyle = StyleOf(0x65, blob::Rgb(0, 64, 180), named);
  // The second part has no vertices, so the reader begins and ends a primitive around nothing.
  lakes.Parts = {PartOf({}, {a, b, c}), PartOf({}, {})};
  blob::Shape rivers;
  rivers.Parts = {PartOf(StyleOf(0x62, blob::Rgb(0, 64, 180), named), {a, b}), PartOf(StyleOf(0x34, 0xFF), {a, b, c})};
  blob::Shape odd;
  // -1 has every bit set, so the reader's tests for style, stipple and attributes all pass.
  odd.ShapeStyle = StyleOf(-1, 1, named);
  odd.Parts = {PartOf(StyleOf(0x40, 0, named), {c}), PartOf(StyleOf(0x31, 2), {a})};
  layers.Layers = {{"\xC2\xEE\xE4\xED\xE8", 1, 16711680, {lakes, rivers}}, {"roads", 0, -1, {odd}}};
  save("layers", layers);
  layers.Terrain = terrain.Terrain;
  save("whole", layers);
  // After the last layer ReadLayer then looks for another name and ends in kReadIntFailed.
  layers.Terminator = false;
  save("unterminated", layers);
  return 0;
}
