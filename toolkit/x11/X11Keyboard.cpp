// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11Keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace tk {

std::optional<TKey> KeyFromKeysym(KeySym keysym) {
  // Latin-1 keysyms are their code points; Unicode keysyms carry theirs above 0x1000000.
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return static_cast<TKey>(keysym);
  if (keysym >= 0x10000A0 && keysym <= 0x110FFFF) return static_cast<TKey>(keysym - 0x1000000);
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<TKey>('0' + (keysym - XK_KP_0));
  if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<TKey>(vkF1 + (keysym - XK_F1));
  switch (keysym) {
    case XK_KP_Space: return ' ';
    case XK_KP_Add: return '+';
    case XK_KP_Subtract: return '-';
    case XK_KP_Multiply: return '*';
    case XK_KP_Divide: return '/';
    case XK_KP_Decimal: return '.';
    case XK_KP_Separator: return ',';
    case XK_KP_Equal: return '=';
    case XK_BackSpace: return vkBack;
    case XK_Tab:
    case XK_ISO_Left_Tab:  // Shift+Tab
    case XK_KP_Tab: return vkTab;
    case XK_Return:
    case XK_KP_Enter: return vkReturn;
    case XK_Escape: return vkEscape;
    case XK_Insert:
    case XK_KP_Insert: return vkInsert;
    case XK_Delete:
    case XK_KP_Delete: return vkDelete;
    case XK_Home:
    case XK_KP_Home: return vkHome;
    case XK_End:
    case XK_KP_End: return vkEnd;
    case XK_Prior:
    case XK_KP_Prior: return vkPageUp;
    case XK_Next:
    case XK_KP_Next: return vkPageDown;
    case XK_Left:
    case XK_KP_Left: return vkLeft;
    case XK_Up:
    case XK_KP_Up: return vkUp;
    case XK_Right:
    case XK_KP_Right: return vkRight;
    case XK_Down:
    case XK_KP_Down: return vkDown;
    default: return std::nullopt;
  }
}

bool IsRepeatRelease(const XKeyEvent& release, const XEvent& next) {
  return release.type == KeyRelease && next.type == KeyPress && next.xkey.keycode == release.keycode &&
         next.xkey.time == release.time;
}

TX11Keyboard::TX11Keyboard(Display* display) : FDisplay(display) {
  // Where the server can, it sends a held key's repeats as presses alone; elsewhere the
  // release/press pairs it sends are told apart in Translate.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, True, &supported);
}

std::optional<TX11Keyboard::TReport> TX11Keyboard::Translate(XKeyEvent& event) {
  const bool down = event.type == KeyPress;
  if (!down) {
    if (XEventsQueued(FDisplay, QueuedAfterReading) > 0) {
      XEvent next;
      XPeekEvent(FDisplay, &next);
      if (IsRepeatRelease(event, next)) return std::nullopt;
    }
    const auto held = FHeld.find(event.keycode);
    if (held != FHeld.end()) {
      const TKey key = held->second;
      FHeld.erase(held);
      return TReport{key, false};
    }
  } else if (const auto held = FHeld.find(event.keycode); held != FHeld.end()) {
    return TReport{held->second, true};  // a repeat: the core folds it
  }
  char text[16];
  KeySym keysym = NoSymbol;
  XLookupString(&event, text, sizeof text, &keysym, nullptr);
  std::optional<TKey> key = KeyFromKeysym(keysym);
  // A layout of another script: its keys answer for the first layout's, so shortcuts still work.
  if (!key) key = KeyFromKeysym(XLookupKeysym(&event, 0));
  if (!key) return std::nullopt;
  if (down) FHeld[event.keycode] = *key;
  return TReport{*key, down};
}

}  // namespace tk
