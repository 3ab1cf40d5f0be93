// SPDX-License-Identifier: MIT
#include "toolkit/x11/GlxPixelFormats.h"

namespace tk {

namespace {

// Lists a screen's GLX configurations and picks one for a request, reading their traits in two
// steps. The constructor reads what decides whether a format can be used at all, and Choose later
// reads what ranks it, once per format, before ChooseClosestFormat compares them. A format number
// is the position in FConfigs plus one, which leaves 0 for none. An attribute that GLX does not
// give reads as 0. When the constructor stops early the list stays empty and FMissing tells why.
int Attribute(Display* display, GLXFBConfig config, int attribute) {
  int value = 0;
  if (glXGetFBConfigAttrib(display, config, attribute, &value) != Success) return 0;
  return value;
}

}  // namespace

TGlxPixelFormats::TGlxPixelFormats(Display* display, int screen) : FDisplay(display) {
  // Asked first: without the extension no other GLX call is made.
  int errorBase = 0, eventBase = 0;
  if (!glXQueryExtension(display, &errorBase, &eventBase)) {
    FMissing = "the X server has no GLX extension";
    return;
  }
  int major = 0, minor = 0;
  // Versions compare by major number first: 1.2 is refused, 1.3 and 2.0 pass. The frame-buffer
  // configuration calls below came with 1.3.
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
  // Set before the traits are read, because ReadHardTraits calls Visual, and Config gives null for
  // every number above FConfigCount.
  FConfigCount = count;
  FTraits.resize(static_cast<std::size_t>(count));
  FRanked.assign(static_cast<std::size_t>(count), false);
  for (std::size_t i = 0; i < FTraits.size(); ++i) ReadHardTraits(i);
}

void TGlxPixelFormats::ReadHardTraits(std::size_t index) {
  GLXFBConfig c = FConfigs[index];
  TFormatTraits& t = FTraits[index];
  t.Rgba = Attribute(FDisplay, c, GLX_RENDER_TYPE) & GLX_RGBA_BIT;
  // Configurations that cannot draw RGBA to a window leave here, which saves the visual and the
  // remaining queries for them.
  if (!t.Rgba || !(Attribute(FDisplay, c, GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT)) return;
  // A window needs a visual, and our pixels a TrueColor or DirectColor one.
  auto visual = Visual(static_cast<int>(index) + 1);
  const int visualType = Attribute(FDisplay, c, GLX_X_VISUAL_TYPE);
  t.DrawToWindow = visual && (visualType == GLX_TRUE_COLOR || visualType == GLX_DIRECT_COLOR);
  // Overlay and underlay planes are not the main plane we draw on.
  if (t.DrawToWindow && Attribute(FDisplay, c, GLX_LEVEL) != 0) t.DrawToWindow = false;
  // Compared with the default depth of the visual's own screen; the ranking prefers a match.
  t.NativeDepth = visual && visual->depth == DefaultDepth(FDisplay, visual->screen);
}

// Const because Choose is: it only fills the mutable caches. The traits it reads do not bear on
// whether a format is acceptable.
void TGlxPixelFormats::ReadRankingTraits(std::size_t index) const {
  GLXFBConfig c = FConfigs[index];
  TFormatTraits& t = FTraits[index];
  t.DoubleBuffer = Attribute(FDisplay, c, GLX_DOUBLEBUFFER);
  t.Stereo = Attribute(FDisplay, c, GLX_STEREO);
  const int caveat = Attribute(FDisplay, c, GLX_CONFIG_CAVEAT);
  t.Slow = caveat == GLX_SLOW_CONFIG || caveat == GLX_NON_CONFORMANT_CONFIG;
  t.RedBits = Attribute(FDisplay, c, GLX_RED_SIZE);
  t.GreenBits = Attribute(FDisplay, c, GLX_GREEN_SIZE);
  t.BlueBits = Attribute(FDisplay, c, GLX_BLUE_SIZE);
  t.AlphaBits = Attribute(FDisplay, c, GLX_ALPHA_SIZE);
  t.DepthBits = Attribute(FDisplay, c, GLX_DEPTH_SIZE);
  t.StencilBits = Attribute(FDisplay, c, GLX_STENCIL_SIZE);
  // The four channels are added up because a request gives its accumulation bits as one total.
  t.AccumBits = Attribute(FDisplay, c, GLX_ACCUM_RED_SIZE) + Attribute(FDisplay, c, GLX_ACCUM_GREEN_SIZE) +
                Attribute(FDisplay, c, GLX_ACCUM_BLUE_SIZE) + Attribute(FDisplay, c, GLX_ACCUM_ALPHA_SIZE);
  t.AuxBuffers = Attribute(FDisplay, c, GLX_AUX_BUFFERS);
  t.Samples = Attribute(FDisplay, c, GLX_SAMPLES);
  // Marks the traits as read, so a later request that accepts this format costs no further
  // queries.
  FRanked[index] = true;
}

TGlxPixelFormats::~TGlxPixelFormats() {
  // Xlib allocated the array, so XFree releases it, in one call for all the configurations.
  if (FConfigs) XFree(FConfigs);
}

int TGlxPixelFormats::Choose(const TPixelFormatDescriptor& request) const {
  for (std::size_t i = 0; i < FTraits.size(); ++i) {
    // Formats the request rules out stay unread. That does no harm, as ChooseClosestFormat applies
    // the same test and does not score them.
    if (!FRanked[i] && AcceptableFormat(FTraits[i], request)) ReadRankingTraits(i);
  }
  return ChooseClosestFormat(FTraits, request);
}

GLXFBConfig TGlxPixelFormats::Config(int format) const {
  if (!FConfigs || format < 1 || format > FConfigCount) return nullptr;
  return FConfigs[format - 1];
}

bool TGlxPixelFormats::DrawsToWindow(int format) const {
  return format >= 1 && format <= Count() && FTraits[static_cast<std::size_t>(format) - 1].DrawToWindow;
}

std::unique_ptr<XVisualInfo, TGlxPixelFormats::TVisualDeleter> TGlxPixelFormats::Visual(int format) const {
  // Config does the range check, so a number out of range ends as null here, just like a
  // configuration without a visual. The caller owns the result, and the deleter frees it.
  GLXFBConfig config = Config(format);
  if (!config) return nullptr;
  return std::unique_ptr<XVisualInfo, TVisualDeleter>(glXGetVisualFromFBConfig(FDisplay, config));
}

}  // namespace tk
