// SPDX-License-Identifier: MIT
#include "tools/relief-inspect/Inspect.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scene/CompileScene.h"
#include "scene/Cp1251.h"
#include "tools/relief-inspect/SceneStatistics.h"

namespace {

// Compiles a scene blob with the scene readers while one statistics object listens both as the GL
// sink and as the readers' observer, then prints the figures as lines of key and value. Inspect
// runs the whole: it makes the terrain's list name, installs the listener, keeps the first layers
// and calls WriteReport, whose helpers turn ranges, names and value sets into text. The report is
// gathered in a string stream and reaches the output only after everything has succeeded.
std::string Format(const char* format, double a, double b) {
  char buf[80];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

// An empty range still holds its infinite starting values, so it is shown as a dash instead.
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
    // As a signed char, the bytes of multi-byte UTF-8 characters would be negative and be escaped
    // as control bytes; unsigned, they are 0x80 or more and pass through unchanged.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F) {
      char buf[8];
      // Always two hex digits, so a tab becomes \x09: four characters and the end mark, within the
      // eight bytes of the buffer.
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Values kept by a FirstUse, and "..." when there were more.
template <class T, class Format>
std::string ValuesText(const FirstUse<T>& values, Format format) {
  if (values.Values().empty()) return "-";
  std::string out;
  for (const T v : values.Values()) out += (out.empty() ? "" : ", ") + format(v);
  return values.More() ? out + ", ..." : out;
}

std::string CodesText(const FirstUse<std::int32_t>& codes) {
  return ValuesText(codes, [](std::int32_t c) { return std::to_string(c); });
}

std::string ColoursText(const FirstUse<std::uint32_t>& colours) {
  return ValuesText(colours, [](std::uint32_t c) {
    char buf[8];
    // The mask drops the top byte, which keeps the text to six digits and the end mark within the
    // buffer.
    std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFFu);
    return std::string(buf);
  });
}

void WriteLayerFigures(std::ostream& out, const std::string& key, const LayerStatistics& s) {
  const auto& k = s.PartsByKind;
  // A part drawn in another mode is counted under PartKind::Other, which has no figure here, so
  // these four can add up to less than the layer's parts.
  out << key << " parts: points " << k[std::size_t(PartKind::Points)] << ", line strips "
      << k[std::size_t(PartKind::LineStrips)] << ", triangles " << k[std::size_t(PartKind::Triangles)]
      << ", triangle strips " << k[std::size_t(PartKind::TriangleStrips)] << ", stippled " << s.Stippled << '\n';
  out << key << " colours: " << ColoursText(s.Colours) << '\n';
  out << key << " attribute blocks: " << s.AttributeBlocks << " (pairs " << s.Pairs << ")\n";
}

void WriteReport(std::ostream& out, std::size_t bytes, const SceneStatistics& stats,
                 const std::vector<std::unique_ptr<Layer>>& layers, std::size_t end) {
  const TerrainStatistics& t = stats.Terrain();
  out << "bytes: " << bytes << '\n';
  out << "terrain objects: " << t.Objects << '\n';
  out << "terrain triangles: " << t.Triangles << '\n';
  out << "terrain vertices: " << t.Vertices << '\n';
  out << "object codes: " << CodesText(t.Codes) << '\n';
  // The plus sign says that the count stopped at the most values a FirstUse keeps and that further
  // distinct colours came after.
  out << "terrain colours: " << t.Colours.Values().size() << (t.Colours.More() ? "+" : "") << '\n';
  out << "zero normals: " << t.ZeroNormals << '\n';
  WriteExtent(out, "terrain", t.Positions);

  const std::int64_t unlisted = stats.UnlistedCount();
  // The layers kept one by one and those only added up together make the total: 100 listed and 3
  // unlisted give 103.
  out << "layers: " << static_cast<std::int64_t>(layers.size()) + unlisted << '\n';
  Extent all;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = *layers[i];
    // Index i has to mean the same layer in both lists; each takes layers in reading order and
    // stops at kListedLayers.
    const LayerStatistics& s = stats.Layers()[i];
    const std::string key = "layer " + std::to_string(i + 1);
    out << key << ": " << Quoted(layer.Name) << " flag " << s.Flag << " tag " << layer.Tag << " shapes " << s.Shapes
        << " parts " << s.Parts << " vertices " << s.Vertices << '\n';
    WriteLayerFigures(out, key, s);
    all.Add(s.Positions);
  }
  if (unlisted > 0) {
    // Past the listed ones, the layers are added up.
    const LayerStatistics& s = stats.Unlisted();
    // With 100 listed layers and 3 more, this gives "layers 101 to 103".
    const std::string key = "layers " + std::to_string(layers.size() + 1) + " to " +
                            std::to_string(static_cast<std::int64_t>(layers.size()) + unlisted);
    out << key << ": shapes " << s.Shapes << " parts " << s.Parts << " vertices " << s.Vertices << '\n';
    WriteLayerFigures(out, key, s);
    all.Add(s.Positions);
  }
  WriteExtent(out, "layer", all);
  out << "end: " << end << '\n';
  // The end is the stream position after compiling, so a blob of 120 bytes read up to 100 has 20
  // trailing bytes.
  out << "trailing bytes: " << bytes - end << '\n';
}

}  // namespace

int Inspect(std::span<const std::uint8_t> blob, std::ostream& out, std::ostream& err) {
  std::vector<std::unique_ptr<Layer>> layers;  // the listed ones; the statistics count the rest
  std::ostringstream report;
  try {
    MemoryStream stream(blob);
    BinaryImport reader(stream);
    // The terrain's name comes from glGenLists first, as the viewer's does.
    glrec::ScopedSink counting(nullptr);
    // The statistics need this name when they are constructed, so it is made before they become
    // the sink.
    const GLuint terrainList = glGenLists(1);
    SceneStatistics stats(terrainList);
    glrec::SetSink(&stats);  // `counting` puts the previous sink back
    reader.Observer = &stats;
    CompileScene(reader, terrainList, [&layers](std::unique_ptr<Layer> layer) {
      // A layer past the limit is destroyed when this callback returns, so memory does not grow
      // with the number of layers; its figures are still in the statistics.
      if (layers.size() < SceneStatistics::kListedLayers) layers.push_back(std::move(layer));
    });
    WriteReport(report, blob.size(), stats, layers, stream.Position());
  } catch (const std::exception& e) {
    // The unfinished report is dropped here, so a failed run leaves nothing on the normal output.
    err << "error: " << e.what() << '\n';
    return 1;
  }
  out << report.str();
  return 0;
}
