// SPDX-License-Identifier: MIT
// relief3d-screenshot VIEWER OUTPUT.png: runs VIEWER on $DISPLAY, writes its main window's client
// area at the start view as a PNG, closes the window and exits with 0 when the viewer exited
// with 0. For the README's picture.
#include <cstdio>
#include <exception>

#include "support/png/PngFile.h"
#include "support/viewer/CompletePicture.h"
#include "support/viewer/MainWindowDesign.h"
#include "support/viewer/Session.h"
#include "support/viewer/ToolbarPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s VIEWER OUTPUT.png\n", argv[0]);
    return 2;
  }
  try {
    x11test::TestDisplay display;
    harness::Session viewer(display, argv[1]);
    if (!viewer.WaitForMainWindow()) {
      std::fprintf(stderr, "%s: no window titled \"%s\" was shown\n", argv[0], harness::ViewerDesign().Title().c_str());
      return 1;
    }
    const harness::ToolbarPictures pictures;
    bool settled = false;
    const tk::TBitmap shot = harness::CaptureComplete(viewer, pictures, /*withMap=*/true, settled);
    if (!settled) {
      std::fprintf(stderr, "%s: the window did not show its toolbar, its frame and the map\n", argv[0]);
      return 1;
    }
    WritePng(shot, argv[2]);
    if (viewer.Close() != 0) {
      std::fprintf(stderr, "%s: the viewer did not exit with 0 after closing\n", argv[0]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
