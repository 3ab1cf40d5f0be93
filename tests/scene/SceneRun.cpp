// SPDX-License-Identifier: MIT
#include "tests/scene/SceneRun.h"

#include <stdexcept>

#include "scene/CompileScene.h"

SceneRun::SceneRun(const std::vector<std::uint8_t>& bytes) {
  // The sink is local, so recording ends with the constructor while the recorded calls stay in the
  // member.
  glrec::ScopedSink recording(&Recorder);
  MemoryStream stream(bytes);
  BinaryImport reader(stream);
  try {
    // Only a failed read is turned into Error; other exceptions leave the constructor and fail the
    // test.
    CompileScene(reader, kTerrainList, Layers);
  } catch (const std::invalid_argument& e) {
    Error = e.what();
  }
  // Both values are copied out here because the stream and reader end with the constructor.
  End = stream.Position();
  CurrentLayer = reader.CurrentLayer;
}

std::vector<std::string> SceneRun::LayerCalls(std::size_t index) const {
  const GLuint list = Layers[index]->ListId;
  const auto& calls = Recorder.Calls();
  std::vector<std::string> texts;
  bool inside = false;
  for (const glrec::GLCall& c : calls) {
    // The flag is set before the text is added and cleared after it, so both list brackets are
    // included.
    if (c.Function == glrec::GLFunction::NewList) inside = static_cast<GLuint>(c.Args[0]) == list;
    if (inside) texts.push_back(glrec::Text(c));
    if (c.Function == glrec::GLFunction::EndList) inside = false;
  }
  return texts;
}

std::vector<std::uint8_t> Hex(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return bytes;
}
