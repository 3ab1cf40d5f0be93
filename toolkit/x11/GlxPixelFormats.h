// SPDX-License-Identifier: MIT
// The GLX frame-buffer configurations of a screen as 1-based pixel format indices, and the
// choice of the one closest to a pixel format request.
#pragma once

#include <GL/glx.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/GLContext.h"
#include "toolkit/x11/PixelFormatMatch.h"

namespace tk {

class TGlxPixelFormats {
 public:
  TGlxPixelFormats(Display* display, int screen);  // lists nothing without GLX 1.3
  ~TGlxPixelFormats();
  TGlxPixelFormats(const TGlxPixelFormats&) = delete;
  TGlxPixelFormats& operator=(const TGlxPixelFormats&) = delete;

  int Count() const { return FConfigCount; }
  // Why there are none, when there are none: "the X server has no GLX extension", ...
  const std::string& Missing() const { return FMissing; }
  int Choose(const TPixelFormatDescriptor& request) const;  // 0 when none fits
  GLXFBConfig Config(int format) const;                     // null outside 1..Count()
  bool DrawsToWindow(int format) const;                     // false outside 1..Count()

  // All that `format` offers, every trait read from GLX (Choose reads only what it must).
  TFormatTraits Traits(int format) const;

  // The X visual a window needs for `format`; null when it has none.
  struct TVisualDeleter {
    void operator()(XVisualInfo* info) const { XFree(info); }
  };
  std::unique_ptr<XVisualInfo, TVisualDeleter> Visual(int format) const;

 private:
  // Each attribute query costs the driver a walk of its whole configuration list, and a screen
  // may have hundreds: GLX's own filter finds the candidates, and their traits are read one
  // group at a time while they still compete.
  std::vector<int> Candidates(const TPixelFormatDescriptor& request, bool preferred) const;
  const TFormatTraits& Read(int format, unsigned groups) const;  // a group mask; the hard traits always
  void ReadHardTraits(int format) const;

  Display* FDisplay;
  int FScreen;
  GLXFBConfig* FConfigs = nullptr;
  int FConfigCount = 0;
  std::unordered_map<GLXFBConfig, int> FFormats;  // the index of each configuration
  mutable std::vector<TFormatTraits> FTraits;
  mutable std::vector<unsigned> FGroupsRead;  // per format: the groups read, and whether the hard traits
  std::string FMissing;
};

}  // namespace tk
