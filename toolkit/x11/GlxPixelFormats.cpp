#include "toolkit/x11/GlxPixelFormats.h"

namespace tk {

namespace {

int Attribute(Display* display, GLXFBConfig config, int attribute) {
  int value = 0;
  if (glXGetFBConfigAttrib(display, config, attribute, &value) != Success) return 0;
  return value;
}

}  // namespace

TGlxPixelFormats::TGlxPixelFormats(Display* display, int screen) : FDisplay(display) {
  int major = 0, minor = 0;
  if (!glXQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 3)) return;
  int count = 0;
  FConfigs = glXGetFBConfigs(display, screen, &count);
  if (!FConfigs) return;
  FConfigCount = count;
  const int defaultDepth = DefaultDepth(display, screen);
  FTraits.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    GLXFBConfig c = FConfigs[i];
    TFormatTraits t;
    auto visual = Visual(i + 1);
    const int visualType = Attribute(display, c, GLX_X_VISUAL_TYPE);
    // A window needs a visual, and our pixels a TrueColor or DirectColor one.
    t.DrawToWindow = (Attribute(display, c, GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) && visual &&
                     (visualType == GLX_TRUE_COLOR || visualType == GLX_DIRECT_COLOR);
    t.Rgba = Attribute(display, c, GLX_RENDER_TYPE) & GLX_RGBA_BIT;
    t.DoubleBuffer = Attribute(display, c, GLX_DOUBLEBUFFER);
    t.Stereo = Attribute(display, c, GLX_STEREO);
    const int caveat = Attribute(display, c, GLX_CONFIG_CAVEAT);
    t.Slow = caveat == GLX_SLOW_CONFIG || caveat == GLX_NON_CONFORMANT_CONFIG;
    t.NativeDepth = visual && visual->depth == defaultDepth;
    t.RedBits = Attribute(display, c, GLX_RED_SIZE);
    t.GreenBits = Attribute(display, c, GLX_GREEN_SIZE);
    t.BlueBits = Attribute(display, c, GLX_BLUE_SIZE);
    t.AlphaBits = Attribute(display, c, GLX_ALPHA_SIZE);
    t.DepthBits = Attribute(display, c, GLX_DEPTH_SIZE);
    t.StencilBits = Attribute(display, c, GLX_STENCIL_SIZE);
    t.AccumBits = Attribute(display, c, GLX_ACCUM_RED_SIZE) + Attribute(display, c, GLX_ACCUM_GREEN_SIZE) +
                  Attribute(display, c, GLX_ACCUM_BLUE_SIZE) + Attribute(display, c, GLX_ACCUM_ALPHA_SIZE);
    t.AuxBuffers = Attribute(display, c, GLX_AUX_BUFFERS);
    t.Samples = Attribute(display, c, GLX_SAMPLES);
    // Overlay and underlay planes are not the main plane we draw on.
    if (Attribute(display, c, GLX_LEVEL) != 0) t.DrawToWindow = false;
    FTraits.push_back(t);
  }
}

TGlxPixelFormats::~TGlxPixelFormats() {
  if (FConfigs) XFree(FConfigs);
}

int TGlxPixelFormats::Choose(const TPixelFormatDescriptor& request) const {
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
  GLXFBConfig config = Config(format);
  if (!config) return nullptr;
  return std::unique_ptr<XVisualInfo, TVisualDeleter>(glXGetVisualFromFBConfig(FDisplay, config));
}

}  // namespace tk
