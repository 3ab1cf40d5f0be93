// SPDX-License-Identifier: MIT
#include "tools/relief-inspect/Inspect.h"

#include <cstdio>
#include <exception>
#include <sstream>
#include <string>

#include "scene/CompileScene.h"
#include "scene/Cp1251.h"
#include "tools/relief-inspect/SceneStatistics.h"

namespace {

std::string Format(const char* format, double a, double b) {
  char buf[80];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

std::string RangeText(const ValueRange& r) { return r.Empty() ? "-" : Format("%.3f .. %.3f", r.Min, r.Max); }

void WriteExtent(std::ostream& out, const char* what, const Extent& e) {
  out << what << " x: " << RangeText(e.X) << '\n';
  out << what << " y: " << RangeText(e.Y) << '\n';
  out << what << " z: " << RangeText(e.Z) << '\n';
}

// A name between quotes, as UTF-8, with quotes, backslashes and control bytes escaped.
std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (const char c : Cp1251ToUtf8(name)) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string CodesText(const std::vector<std::int32_t>& codes) {
  if (codes.empty()) return "-";
  std::string out;
  for (const std::int32_t c : codes) out += (out.empty() ? "" : ", ") + std::to_string(c);
  return out;
}

std::string ColoursText(const std::vector<std::uint32_t>& colours) {
  if (colours.empty()) return "-";
  std::string out;
  for (const std::uint32_t c : colours) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFFu);
    out += (out.empty() ? "" : ", ") + std::string(buf);
  }
  return out;
}

void WriteReport(std::ostream& out, std::size_t bytes, const SceneStatistics& stats, const PtrArray<Layer>& layers,
                 std::size_t end) {
  const TerrainStatistics& t = stats.Terrain();
  out << "bytes: " << bytes << '\n';
  out << "terrain objects: " << t.Objects << '\n';
  out << "terrain triangles: " << t.Triangles << '\n';
  out << "terrain vertices: " << t.Vertices << '\n';
  out << "object codes: " << CodesText(t.Codes.Values()) << '\n';
  out << "terrain colours: " << t.Colours.Values().size() << '\n';
  out << "zero normals: " << t.ZeroNormals << '\n';
  WriteExtent(out, "terrain", t.Positions);

  out << "layers: " << layers.Count() << '\n';
  Extent all;
  for (std::size_t i = 0; i < layers.Count(); ++i) {
    const Layer& layer = *layers[i];
    const LayerStatistics& s = stats.Layers()[i];
    const std::string key = "layer " + std::to_string(i + 1);
    out << key << ": " << Quoted(layer.Name) << " flag " << s.Flag << " tag " << layer.Tag << " shapes " << s.Shapes
        << " parts " << s.Parts << " vertices " << s.Vertices << '\n';
    const auto& k = s.PartsByKind;
    out << key << " parts: points " << k[std::size_t(PartKind::Points)] << ", line strips "
        << k[std::size_t(PartKind::LineStrips)] << ", triangles " << k[std::size_t(PartKind::Triangles)]
        << ", triangle strips " << k[std::size_t(PartKind::TriangleStrips)] << ", stippled " << s.Stippled << '\n';
    out << key << " colours: " << ColoursText(s.Colours.Values()) << '\n';
    out << key << " attribute blocks: " << s.AttributeBlocks << " (pairs " << s.Pairs << ")\n";
    all.Add(s.Positions);
  }
  WriteExtent(out, "layer", all);
  out << "end: " << end << '\n';
  out << "trailing bytes: " << bytes - end << '\n';
}

}  // namespace

int Inspect(std::span<const std::uint8_t> blob, std::ostream& out, std::ostream& err) {
  PtrArray<Layer> layers;
  std::ostringstream report;
  try {
    MemoryStream stream(blob);
    BinaryImport reader(stream);
    // The terrain's name comes from glGenLists first, as the viewer's does.
    glrec::ScopedSink counting(nullptr);
    const GLuint terrainList = glGenLists(1);
    SceneStatistics stats(terrainList);
    glrec::SetSink(&stats);  // `counting` puts the previous sink back
    reader.Observer = &stats;
    CompileScene(reader, terrainList, layers);
    WriteReport(report, blob.size(), stats, layers, stream.Position());
  } catch (const std::exception& e) {
    err << "error: " << e.what() << '\n';
    return 1;
  }
  out << report.str();
  return 0;
}
