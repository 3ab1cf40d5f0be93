// SPDX-License-Identifier: MIT
#include "toolkit/x11/GlxPixelFormats.h"

#include <algorithm>

namespace tk {

namespace {

constexpr int kDontCare = static_cast<int>(GLX_DONT_CARE);  // GLX's own is unsigned
// Beside the group bits: DrawToWindow and Rgba known, and whether only from GLX's filter so far.
constexpr unsigned kHardTraits = 0x80000000;
constexpr unsigned kHardByFilter = 0x40000000;

int Attribute(Display* display, GLXFBConfig config, int attribute) {
  int value = 0;
  if (glXGetFBConfigAttrib(display, config, attribute, &value) != Success) return 0;
  return value;
}

}  // namespace

TGlxPixelFormats::TGlxPixelFormats(Display* display, int screen) : FDisplay(display), FScreen(screen) {
  // Asked first: without the extension no other GLX call is made.
  int errorBase = 0, eventBase = 0;
  if (!glXQueryExtension(display, &errorBase, &eventBase)) {
    FMissing = "the X server has no GLX extension";
    return;
  }
  int major = 0, minor = 0;
  if (!glXQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 3)) {
    FMissing =
        "the X server's GLX is version " + std::to_string(major) + "." + std::to_string(minor) + ", and 1.3 is needed";
    return;
  }
  int count = 0;
  FConfigs = glXGetFBConfigs(display, screen, &count);
  if (!FConfigs || count <= 0) {
    FMissing = "the screen has no GLX frame-buffer configurations";
    return;
  }
  FConfigCount = count;
  for (int i = 0; i < count; ++i) FFormats.emplace(FConfigs[i], i + 1);
  FTraits.resize(static_cast<std::size_t>(count));
  FGroupsRead.assign(static_cast<std::size_t>(count), 0);
}

TGlxPixelFormats::~TGlxPixelFormats() {
  if (FConfigs) XFree(FConfigs);
}

void TGlxPixelFormats::ReadHardTraits(int format) const {
  GLXFBConfig c = FConfigs[format - 1];
  TFormatTraits& t = FTraits[static_cast<std::size_t>(format) - 1];
  t.Rgba = Attribute(FDisplay, c, GLX_RENDER_TYPE) & GLX_RGBA_BIT;
  t.DrawToWindow = false;
  if (!t.Rgba || !(Attribute(FDisplay, c, GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT)) return;
  // A window needs a visual, and our pixels a TrueColor or DirectColor one.
  const int visualType = Attribute(FDisplay, c, GLX_X_VISUAL_TYPE);
  t.DrawToWindow = (visualType == GLX_TRUE_COLOR || visualType == GLX_DIRECT_COLOR) && Visual(format);
  // Overlay and underlay planes are not the main plane we draw on.
  if (t.DrawToWindow && Attribute(FDisplay, c, GLX_LEVEL) != 0) t.DrawToWindow = false;
}

const TFormatTraits& TGlxPixelFormats::Read(int format, unsigned groups) const {
  const std::size_t i = static_cast<std::size_t>(format) - 1;
  GLXFBConfig c = FConfigs[i];
  TFormatTraits& t = FTraits[i];
  const unsigned missing = (groups | kHardTraits) & ~FGroupsRead[i];
  const auto get = [&](int attribute) { return Attribute(FDisplay, c, attribute); };
  if (missing & kHardTraits) ReadHardTraits(format);
  if (missing & tgBuffering) {
    t.DoubleBuffer = get(GLX_DOUBLEBUFFER);
    t.Stereo = get(GLX_STEREO);
  }
  if (missing & tgColour) {
    t.RedBits = get(GLX_RED_SIZE);
    t.GreenBits = get(GLX_GREEN_SIZE);
    t.BlueBits = get(GLX_BLUE_SIZE);
  }
  if (missing & tgAlpha) t.AlphaBits = get(GLX_ALPHA_SIZE);
  if (missing & tgDepth) t.DepthBits = get(GLX_DEPTH_SIZE);
  if (missing & tgStencil) t.StencilBits = get(GLX_STENCIL_SIZE);
  if (missing & tgAccum) {
    t.AccumBits =
        get(GLX_ACCUM_RED_SIZE) + get(GLX_ACCUM_GREEN_SIZE) + get(GLX_ACCUM_BLUE_SIZE) + get(GLX_ACCUM_ALPHA_SIZE);
  }
  if (missing & tgAux) t.AuxBuffers = get(GLX_AUX_BUFFERS);
  if (missing & tgCaveat) {
    const int caveat = get(GLX_CONFIG_CAVEAT);
    t.Slow = caveat == GLX_SLOW_CONFIG || caveat == GLX_NON_CONFORMANT_CONFIG;
  }
  if (missing & tgSamples) t.Samples = get(GLX_SAMPLES);
  if (missing & tgNativeDepth) {
    auto visual = Visual(format);
    t.NativeDepth = visual && visual->depth == DefaultDepth(FDisplay, visual->screen);
  }
  FGroupsRead[i] |= missing;
  return t;
}

std::vector<int> TGlxPixelFormats::Candidates(const TPixelFormatDescriptor& request, bool preferred) const {
  std::vector<int> found;
  if (!(request.dwFlags & PFD_DRAW_TO_WINDOW)) {
    // GLX would keep to the main plane and to some kind of drawable: every format competes.
    for (int format = 1; format <= FConfigCount; ++format) found.push_back(format);
    return found;
  }
  // The hard requirements: RGBA, a window on the main plane with a TrueColor or DirectColor
  // visual. Everything else that GLX filters by default is left open.
  std::vector<int> attributes = {
      GLX_RENDER_TYPE,   GLX_RGBA_BIT, GLX_DRAWABLE_TYPE,    GLX_WINDOW_BIT, GLX_LEVEL,  0,
      GLX_X_RENDERABLE,  kDontCare,    GLX_DOUBLEBUFFER,     kDontCare,      GLX_STEREO, kDontCare,
      GLX_CONFIG_CAVEAT, kDontCare,    GLX_TRANSPARENT_TYPE, kDontCare};
  // The ranking's first preferences, which GLX can test exactly: a format that meets them all,
  // if there is one, beats every format that does not.
  if (preferred) {
    const std::uint32_t flags = request.dwFlags;
    if (!(flags & PFD_DOUBLEBUFFER_DONTCARE)) {
      attributes.insert(attributes.end(), {GLX_DOUBLEBUFFER, (flags & PFD_DOUBLEBUFFER) ? True : False});
    }
    if (!(flags & PFD_STEREO_DONTCARE)) {
      attributes.insert(attributes.end(), {GLX_STEREO, (flags & PFD_STEREO) ? True : False});
    }
    if (!(flags & PFD_DEPTH_DONTCARE) && request.cDepthBits > 0) {
      attributes.insert(attributes.end(), {GLX_DEPTH_SIZE, 1});
    }
  }
  // One visual class at a time: GLX matches a visual type exactly.
  for (const int visualType : {GLX_TRUE_COLOR, GLX_DIRECT_COLOR}) {
    std::vector<int> list = attributes;
    list.insert(list.end(), {GLX_X_VISUAL_TYPE, visualType, None});
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(FDisplay, FScreen, list.data(), &count);
    for (int i = 0; configs && i < count; ++i) {
      const auto it = FFormats.find(configs[i]);
      if (it == FFormats.end()) continue;
      found.push_back(it->second);
      // What the filter tested need not be asked again, until the choice falls on it.
      const std::size_t index = static_cast<std::size_t>(it->second) - 1;
      if (!(FGroupsRead[index] & kHardTraits)) {
        FTraits[index].Rgba = FTraits[index].DrawToWindow = true;
        FGroupsRead[index] |= kHardTraits | kHardByFilter;
      }
    }
    if (configs) XFree(configs);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

int TGlxPixelFormats::Choose(const TPixelFormatDescriptor& request) const {
  if (request.iPixelType == PFD_TYPE_COLORINDEX) return 0;  // no colour-index rendering here
  const TTraitReader read = [this](int format, unsigned groups) -> const TFormatTraits& {
    return Read(format, groups);
  };
  for (;;) {
    // The candidates that meet the first preferences, if any of them is acceptable; else all.
    int best = ChooseClosestFormat(Candidates(request, true), request, read);
    if (best == 0) best = ChooseClosestFormat(Candidates(request, false), request, read);
    const std::size_t index = static_cast<std::size_t>(best) - 1;
    if (best == 0 || !(FGroupsRead[index] & kHardByFilter)) return best;
    // The choice is read in full; should GLX have let through what we would not take, choose again.
    FGroupsRead[index] &= ~kHardByFilter;
    ReadHardTraits(best);
    if (AcceptableFormat(FTraits[index], request)) return best;
  }
}

TFormatTraits TGlxPixelFormats::Traits(int format) const {
  if (format < 1 || format > FConfigCount) return {};
  return Read(format, tgAll);
}

GLXFBConfig TGlxPixelFormats::Config(int format) const {
  if (!FConfigs || format < 1 || format > FConfigCount) return nullptr;
  return FConfigs[format - 1];
}

bool TGlxPixelFormats::DrawsToWindow(int format) const {
  return format >= 1 && format <= FConfigCount && Read(format, 0).DrawToWindow;
}

std::unique_ptr<XVisualInfo, TGlxPixelFormats::TVisualDeleter> TGlxPixelFormats::Visual(int format) const {
  GLXFBConfig config = Config(format);
  if (!config) return nullptr;
  return std::unique_ptr<XVisualInfo, TVisualDeleter>(glXGetVisualFromFBConfig(FDisplay, config));
}

}  // namespace tk
