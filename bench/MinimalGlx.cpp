// SPDX-License-Identifier: MIT
// relief-bench-glx [--info] [LEFT TOP WIDTH HEIGHT]: the floor of the viewer's start-up and
// memory, the viewer's GL work in the plainest program. It takes the frame-buffer configuration
// the viewer takes (double-buffered RGBA, 8 bits a channel, a depth buffer: GLX's first), opens
// a window of the viewer's first client size (392 × 373) with a GL window where the viewer's
// drawing lies (the rectangle given, in the client), creates a compatibility context as the
// viewer does, sets the state InitGL sets, and then issues LoadScene's calls from arrays written
// beforehand and mapped from a file: the display lists and the hidden first frame, swapped
// before the window is mapped. Once mapped, it presents a frame on the GL window's first expose
// with the projection FormResize sets, and ends when the window is asked to close.
// With --info it prints the renderer and its OpenGL version on one line and ends.
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/FixedGLState.h"
#include "bench/ReplayArrays.h"
#include "bench/TraceReplay.h"

namespace {

constexpr int kWidth = 392, kHeight = 373;
constexpr char kTitle[] = "relief-bench-glx";

int Fail(const char* what) {
  std::fprintf(stderr, "relief-bench-glx: %s\n", what);
  return 1;
}

GLXContext CreateContext(Display* display, GLXFBConfig config) {
  // As the viewer: version 1.0 of the compatibility profile, the driver's newest such.
  const auto create = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
  const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                            1,
                            GLX_CONTEXT_MINOR_VERSION_ARB,
                            0,
                            GLX_CONTEXT_PROFILE_MASK_ARB,
                            GLX_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB,
                            None};
  if (GLXContext context = create ? create(display, config, nullptr, True, attributes) : nullptr) return context;
  return glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
}

// FormResize's viewport and projection.
void SetProjection(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60.0, static_cast<double>(width) / static_cast<double>(height), 0.1, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

int Run(int argc, char** argv) {
  const bool info = argc > 1 && std::strcmp(argv[1], "--info") == 0;
  int drawing[4] = {0, 0, kWidth, kHeight};  // left, top, width, height
  if (argc == 5) {
    for (int i = 0; i < 4; ++i) drawing[i] = std::atoi(argv[i + 1]);
  } else if (argc != 1 && !info) {
    return Fail("usage: relief-bench-glx [--info] [LEFT TOP WIDTH HEIGHT]");
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the display");
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);

  const int wanted[] = {GLX_RENDER_TYPE,
                        GLX_RGBA_BIT,
                        GLX_DRAWABLE_TYPE,
                        GLX_WINDOW_BIT,
                        GLX_DOUBLEBUFFER,
                        True,
                        GLX_RED_SIZE,
                        8,
                        GLX_GREEN_SIZE,
                        8,
                        GLX_BLUE_SIZE,
                        8,
                        GLX_DEPTH_SIZE,
                        24,
                        None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
  if (!configs || count == 0) return Fail("no double-buffered RGBA configuration with a depth buffer");
  const GLXFBConfig config = configs[0];
  XFree(configs);
  XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
  if (!visual) return Fail("the configuration has no visual");

  XSetWindowAttributes set{};
  set.background_pixel = 0xC0C0C0;  // grey where the viewer has its toolbar and frame
  set.event_mask = StructureNotifyMask;
  const int x = (DisplayWidth(display, screen) - kWidth) / 2, y = (DisplayHeight(display, screen) - kHeight) / 2;
  const Window window = XCreateWindow(display, root, x, y, kWidth, kHeight, 0, CopyFromParent, InputOutput,
                                      CopyFromParent, CWBackPixel | CWEventMask, &set);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(kTitle), static_cast<int>(sizeof kTitle - 1));
  Atom closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &closeRequest, 1);
  XSetWindowAttributes glSet{};
  glSet.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
  glSet.event_mask = ExposureMask;
  glSet.border_pixel = 0;
  const Window glWindow = XCreateWindow(display, window, drawing[0], drawing[1], static_cast<unsigned>(drawing[2]),
                                        static_cast<unsigned>(drawing[3]), 0, visual->depth, InputOutput,
                                        visual->visual, CWColormap | CWEventMask | CWBorderPixel, &glSet);
  XFree(visual);

  GLXContext context = CreateContext(display, config);
  if (!context || !glXMakeCurrent(display, glWindow, context)) return Fail("cannot make a GLX context current");

  if (info) {
    std::printf("%s, OpenGL %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  } else {
    const GLuint terrain = FixGLState();  // InitGL's
    const ReplayArrays arrays = ReplayArrays::Map(RELIEF_LOAD_ARRAYS);
    TraceReplay replay(arrays, terrain);
    replay.Run();  // the lists, then the first frame, not yet shown
    glXSwapBuffers(display, glWindow);
    XMapWindow(display, glWindow);
    XMapWindow(display, window);
    bool presented = false;
    for (bool open = true; open;) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == Expose && event.xexpose.window == glWindow && event.xexpose.count == 0 && !presented) {
        SetProjection(drawing[2], drawing[3]);
        replay.RunFrame();
        glXSwapBuffers(display, glWindow);
        glFinish();
        presented = true;
      } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == closeRequest) {
        open = false;
      }
    }
  }

  glXMakeCurrent(display, None, nullptr);
  glXDestroyContext(display, context);
  XDestroyWindow(display, window);
  XFreeColormap(display, glSet.colormap);
  XCloseDisplay(display);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
