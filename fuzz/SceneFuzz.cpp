// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the scene compiler. Every failure must be one of the readers' three
// messages; afterwards GL must be outside any primitive or list, every list still allocated
// must belong to a kept layer, and the reader must point at no layer that has gone. The
// sanitizers add: no crash, no undefined behaviour, no leak.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string_view>

#include "scene/CompileScene.h"
#include "scene/SceneFormat.h"
#include "support/glrecorder/BalanceChecker.h"

namespace {

constexpr GLuint kTerrainList = 1000000;

[[noreturn]] void Fault(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "scene fuzz: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glrec::BalanceChecker checker;
  glrec::ScopedSink checking(&checker);
  PtrArray<Layer> layers;
  MemoryStream stream({data, size});
  BinaryImport reader(stream);
  try {
    CompileScene(reader, kTerrainList, layers);
  } catch (const std::invalid_argument& e) {
    const std::string_view message = e.what();
    if (message != kReadIntFailed && message != kReadFloatFailed && message != kReadStringFailed) {
      Fault("unexpected message", message);
    }
  }

  if (!checker.Balanced()) Fault("GL left unbalanced:", checker.Problem());
  std::set<GLuint> kept;
  for (const Layer* layer : layers) kept.insert(layer->ListId);
  if (checker.LiveLists() != kept) Fault("a display list leaked or a kept one was deleted");
  if (reader.CurrentLayer != nullptr && reader.CurrentLayer != layers[layers.Count() - 1]) {
    Fault("the reader points at a layer it does not hold");
  }
  return 0;
}
