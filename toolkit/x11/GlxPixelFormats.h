// SPDX-License-Identifier: MIT
// The GLX frame-buffer configurations of a screen as 1-based pixel format indices, and the
// choice of the one closest to a pixel format request.
#pragma once

#include <GL/glx.h>

#include <memory>
#include <string>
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

  int Count() const { return static_cast<int>(FTraits.size()); }
  // Why there are none, when there are none: "the X server has no GLX extension", ...
  const std::string& Missing() const { return FMissing; }
  int Choose(const TPixelFormatDescriptor& request) const;  // 0 when none fits
  GLXFBConfig Config(int format) const;                     // null outside 1..Count()
  bool DrawsToWindow(int format) const;                     // false outside 1..Count()

  // The X visual a window needs for `format`; null when it has none.
  struct TVisualDeleter {
    void operator()(XVisualInfo* info) const { XFree(info); }
  };
  std::unique_ptr<XVisualInfo, TVisualDeleter> Visual(int format) const;

 private:
  // Each attribute query costs the driver a walk of its whole configuration list, and a screen
  // may have hundreds: the traits that only rank formats are read for those a request accepts.
  void ReadHardTraits(std::size_t index);
  void ReadRankingTraits(std::size_t index) const;

  Display* FDisplay;
  GLXFBConfig* FConfigs = nullptr;
  int FConfigCount = 0;
  mutable std::vector<TFormatTraits> FTraits;
  mutable std::vector<bool> FRanked;  // ranking traits read
  std::string FMissing;
};

}  // namespace tk
