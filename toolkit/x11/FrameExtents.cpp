// SPDX-License-Identifier: MIT
#include "toolkit/x11/FrameExtents.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/x11/X11ConnectionLoss.h"
#include "toolkit/x11/X11Errors.h"

namespace tk {

namespace {

// A format-32 property of `type`, as its items; empty when unset or of another kind.
std::vector<unsigned long> ReadLongs(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  TXErrorTrap trap(display);  // the window named by a root property may be gone
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                         &data) == Success &&
      actualType == type && format == 32 && data) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    values.assign(items, items + count);
  }
  if (data) XFree(data);
  return values;
}

// Whether a window manager runs that announces the request in _NET_SUPPORTED.
bool ManagerAnswersRequests(Display* display, const TXAtoms& atoms) {
  const Window root = DefaultRootWindow(display);
  const auto check = ReadLongs(display, root, atoms.NetSupportingWmCheck, XA_WINDOW);
  if (check.empty()) return false;
  const auto self = ReadLongs(display, check[0], atoms.NetSupportingWmCheck, XA_WINDOW);
  if (self.empty() || self[0] != check[0]) return false;  // a check window left by a manager gone
  const auto supported = ReadLongs(display, root, atoms.NetSupported, XA_ATOM);
  return std::find(supported.begin(), supported.end(), atoms.NetRequestFrameExtents) != supported.end();
}

}  // namespace

TPoint FramedClientOrigin(const TRect& client, const TFrameExtents& frame) {
  // The toolkit's outer rectangle around the client, and the real frame centred on it.
  const TRect outer{client.Left - kFrameWidth / 2, client.Top - (kFrameHeight - kFrameWidth / 2),
                    client.Right + kFrameWidth / 2, client.Bottom + kFrameWidth / 2};
  const int frameWidth = client.Width() + frame.Left + frame.Right;
  const int frameHeight = client.Height() + frame.Top + frame.Bottom;
  return {outer.Left + (outer.Width() - frameWidth) / 2 + frame.Left,
          outer.Top + (outer.Height() - frameHeight) / 2 + frame.Top};
}

std::optional<TFrameExtents> ReadFrameExtents(Display* display, const TXAtoms& atoms, Window window) {
  const auto v = ReadLongs(display, window, atoms.NetFrameExtents, XA_CARDINAL);
  if (v.size() < 4) return std::nullopt;
  // Left, right, top, bottom; a manager's own numbers, so kept to what a frame can be.
  auto side = [](unsigned long x) { return static_cast<int>(std::min<unsigned long>(x, 4096)); };
  return TFrameExtents{side(v[0]), side(v[1]), side(v[2]), side(v[3])};
}

std::optional<TFrameExtents> RequestFrameExtents(Display* display, const TXAtoms& atoms, Window window,
                                                 std::chrono::milliseconds timeout) {
  if (!ManagerAnswersRequests(display, atoms)) return std::nullopt;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = atoms.NetRequestFrameExtents;
  request.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The answer is the property itself; its change event is taken from the queue, others stay.
    XEvent event;
    struct TWanted {
      Window Target;
      Atom Property;
    } wanted{window, atoms.NetFrameExtents};
    auto isAnswer = [](Display*, XEvent* e, XPointer arg) -> Bool {
      const auto* w = reinterpret_cast<const TWanted*>(arg);
      return e->type == PropertyNotify && e->xproperty.window == w->Target && e->xproperty.atom == w->Property;
    };
    if (XCheckIfEvent(display, &event, isAnswer, reinterpret_cast<XPointer>(&wanted))) {
      return ReadFrameExtents(display, atoms, window);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return ReadFrameExtents(display, atoms, window);
    PollConnection(display, static_cast<int>(left.count()));
  }
}

}  // namespace tk
