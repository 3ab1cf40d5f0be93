// SPDX-License-Identifier: MIT
// relief-bench-glx [--info]: the floor of the viewer's start-up and memory. Opens one window of
// the viewer's client size (392 × 373), makes a legacy GLX context current on it, presents a
// cleared frame on every expose and ends when the window is asked to close.
// With --info it prints the renderer and its OpenGL version on one line and ends.
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kWidth = 392, kHeight = 373;
constexpr char kTitle[] = "relief-bench-glx";

int Fail(const char* what) {
  std::fprintf(stderr, "relief-bench-glx: %s\n", what);
  return 1;
}

void Present(Display* display, Window window) {
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glXSwapBuffers(display, window);
  glFinish();
}

}  // namespace

int main(int argc, char** argv) {
  const bool info = argc > 1 && std::strcmp(argv[1], "--info") == 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the display");
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);

  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8,   GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE,
                      8,        GLX_DEPTH_SIZE,   24,           None};
  XVisualInfo* visual = glXChooseVisual(display, screen, attributes);
  if (!visual) return Fail("no double-buffered RGBA visual with a depth buffer");

  XSetWindowAttributes set{};
  set.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
  set.event_mask = ExposureMask | StructureNotifyMask;
  set.border_pixel = 0;
  const int x = (DisplayWidth(display, screen) - kWidth) / 2, y = (DisplayHeight(display, screen) - kHeight) / 2;
  const Window window = XCreateWindow(display, root, x, y, kWidth, kHeight, 0, visual->depth, InputOutput,
                                      visual->visual, CWColormap | CWEventMask | CWBorderPixel, &set);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(kTitle), static_cast<int>(sizeof kTitle - 1));
  Atom closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &closeRequest, 1);

  GLXContext context = glXCreateContext(display, visual, nullptr, True);
  XFree(visual);
  if (!context || !glXMakeCurrent(display, window, context)) return Fail("cannot make a GLX context current");

  if (info) {
    std::printf("%s, OpenGL %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  } else {
    XMapWindow(display, window);
    for (bool open = true; open;) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == Expose && event.xexpose.count == 0) {
        Present(display, window);
      } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == closeRequest) {
        open = false;
      }
    }
  }

  glXMakeCurrent(display, None, nullptr);
  glXDestroyContext(display, context);
  XDestroyWindow(display, window);
  XFreeColormap(display, set.colormap);
  XCloseDisplay(display);
  return 0;
}
