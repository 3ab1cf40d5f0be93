// SPDX-License-Identifier: MIT
// Apart from the rest of BuiltBlob.h: it compiles through the GL stub, which programs on the
// real driver cannot link.
#include "tests/data/BuiltBlob.h"

namespace scenetest {

const DrawnScene& BuiltScene() {
  static const DrawnScene drawn = CompileForTest(BuiltBlobBytes());
  return drawn;
}

}  // namespace scenetest
