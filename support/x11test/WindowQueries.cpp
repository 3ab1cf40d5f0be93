// SPDX-License-Identifier: MIT
#include "support/x11test/WindowQueries.h"

#include <X11/Xatom.h>

#include <thread>

#include "toolkit/x11/X11Errors.h"

namespace x11test {

namespace {

// A property's raw bytes (format 8) or longs (format 32), whatever its type.
struct TProperty {
  // Stays 0 when the property is unset or the read fails, so the callers' tests for 8 or 32 also
  // reject those cases.
  int Format = 0;
  // Counts elements, not bytes: for format 32, Bytes holds Items * sizeof(long) bytes.
  unsigned long Items = 0;
  std::vector<unsigned char> Bytes;
};

TProperty ReadProperty(TestDisplay& display, Window window, Atom property) {
  TProperty result;
  Atom type = None;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  tk::TXErrorTrap trap(display);
  // The length argument counts 32-bit units, so 1 << 24 asks for up to 64 MiB, enough for large
  // icons in a single read.
  if (XGetWindowProperty(display, window, property, 0, 1 << 24, False, AnyPropertyType, &type, &result.Format,
                         &result.Items, &after, &data) != Success) {
    return {};
  }
  if (data) {
    // Xlib stores a format-32 item in a C long. Where long has 8 bytes, 3 items fill 24 bytes, and
    // taking 32 / 8 = 4 per item would copy half of them.
    const std::size_t unit = result.Format == 32 ? sizeof(long) : static_cast<std::size_t>(result.Format / 8);
    result.Bytes.assign(data, data + result.Items * unit);
    XFree(data);
  }
  return result;
}

// Depth first, a window before its children, and siblings in the server's bottom-to-top order. An
// empty `name` matches the first window without a title, because WindowName returns "" for it.
Window FindInTree(TestDisplay& display, Window window, std::string_view name) {
  if (WindowName(display, window) == name) return window;
  for (Window child : ChildWindows(display, window)) {
    if (Window found = FindInTree(display, child, name)) return found;
  }
  return None;
}

}  // namespace

// The condition is tested before the clock, so it runs at least once even with a zero timeout.
// With 25 ms and a quick condition the tests fall at about 0, 10, 20 and 30 ms, and the last one
// can still succeed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
}

Window FindWindowByName(TestDisplay& display, std::string_view utf8Name, std::chrono::milliseconds timeout) {
  Window found = None;
  // The returned bool can be dropped: each attempt overwrites `found`, which is therefore None
  // after a timeout.
  WaitUntil([&] { return (found = FindInTree(display, display.Root(), utf8Name)) != None; }, timeout);
  return found;
}

std::string WindowName(TestDisplay& display, Window window) {
  TProperty p = ReadProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False));
  return p.Format == 8 ? std::string(p.Bytes.begin(), p.Bytes.end()) : std::string();
}

std::string WindowLegacyName(TestDisplay& display, Window window) {
  tk::TXErrorTrap trap(display);
  XTextProperty property{};
  if (!XGetWMName(display, window, &property) || !property.value) return {};
  std::string name;
  char** list = nullptr;
  int count = 0;
  // A positive result is the number of characters that could not be converted, and negative ones
  // are errors. Comparing with >= Success thus keeps a partly converted title.
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list && count > 0) name = list[0];
  if (list) XFreeStringList(list);
  XFree(property.value);
  return name;
}

WindowClassHint WindowClass(TestDisplay& display, Window window) {
  tk::TXErrorTrap trap(display);
  XClassHint hint{};
  WindowClassHint result;
  if (XGetClassHint(display, window, &hint)) {
    if (hint.res_name) result.Instance = hint.res_name;
    if (hint.res_class) result.Class = hint.res_class;
  }
  // Xlib allocates the two strings separately, so each is freed by itself, after the copies into
  // `result`.
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return result;
}

std::optional<XSizeHints> NormalHints(TestDisplay& display, Window window) {
  tk::TXErrorTrap trap(display);
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(display, window, &hints, &supplied)) return std::nullopt;
  return hints;
}

std::vector<unsigned long> ReadCardinals(TestDisplay& display, Window window, const char* property) {
  TProperty p = ReadProperty(display, window, XInternAtom(display, property, False));
  if (p.Format != 32) return {};
  std::vector<unsigned long> values(p.Items);
  // Xlib hands format-32 items over as C longs, sign-extended: keep the 32 bits.
  for (unsigned long i = 0; i < p.Items; ++i) {
    values[i] = reinterpret_cast<const unsigned long*>(p.Bytes.data())[i] & 0xFFFFFFFFul;
  }
  return values;
}

std::vector<Window> ChildWindows(TestDisplay& display, Window window) {
  tk::TXErrorTrap trap(display);
  Window root = None, parent = None, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> result;
  // On failure `children` stays null, which leaves the result empty and skips the XFree below.
  if (XQueryTree(display, window, &root, &parent, &children, &count)) result.assign(children, children + count);
  if (children) XFree(children);
  return result;
}

std::optional<WindowGeometry> QueryGeometry(TestDisplay& display, Window window) {
  tk::TXErrorTrap trap(display);
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, window, &a)) return std::nullopt;
  WindowGeometry g;
  Window child = None;
  // The position in `a` is relative to the parent, which may be a window manager's frame.
  // Translating the window's own corner (0, 0) gives root coordinates whatever the nesting.
  XTranslateCoordinates(display, window, display.Root(), 0, 0, &g.X, &g.Y, &child);
  g.Width = a.width;
  g.Height = a.height;
  g.Viewable = a.map_state == IsViewable;
  // The window can disappear between the two requests, so an error seen by the trap discards the
  // half-filled geometry.
  if (trap.Check()) return std::nullopt;
  return g;
}

bool WaitForViewable(TestDisplay& display, Window window, std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&] {
        auto g = QueryGeometry(display, window);
        // A window that cannot be queried counts as not viewable yet, so the polling goes on until
        // the timeout.
        return g && g->Viewable;
      },
      timeout);
}

}  // namespace x11test
