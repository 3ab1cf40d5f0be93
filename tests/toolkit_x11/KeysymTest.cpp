// SPDX-License-Identifier: MIT
// Keys from X without a server: keysyms to the toolkit's codes, and X's made-up releases told
// from the user's own.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <optional>

#include "toolkit/x11/X11Keyboard.h"

namespace tk {
namespace {

// Checks two functions that need no display, each against a table: KeyFromKeysym, which turns a
// keysym into the toolkit's key code or nothing, and IsRepeatRelease, which looks at a release and
// the event after it. The keysym table also pins down that keypad keys share the codes of their
// main-block twins, so XK_KP_Add and XK_plus both give '+'.
TEST(Keysym, CharactersKeypadAndNamedKeys) {
  struct Case {
    KeySym Keysym;
    // Empty when the keysym has no code. A Unicode keysym is 0x1000000 plus the code point, so
    // 0x1000416 gives 0x416.
    std::optional<TKey> Key;
  };
  const Case cases[] = {
      {XK_plus, '+'},
      {XK_equal, '='},
      {XK_minus, '-'},
      {XK_bracketleft, '['},
      {XK_space, ' '},
      {XK_q, 'q'},
      {XK_Q, 'Q'},
      {XK_eacute, 0xE9},
      {0x1000416, 0x416},  // a Unicode keysym: Ж
      {XK_KP_Add, '+'},
      {XK_KP_Subtract, '-'},
      {XK_KP_7, '7'},
      {XK_KP_Decimal, '.'},
      {XK_KP_Enter, vkReturn},
      {XK_KP_Home, vkHome},
      {XK_KP_Prior, vkPageUp},
      {XK_Home, vkHome},
      {XK_Prior, vkPageUp},
      {XK_Next, vkPageDown},
      {XK_Left, vkLeft},
      {XK_Up, vkUp},
      {XK_Right, vkRight},
      {XK_Down, vkDown},
      {XK_Escape, vkEscape},
      {XK_ISO_Left_Tab, vkTab},
      {XK_F1, vkF1},
      {XK_F12, vkF12},
      {XK_Shift_L, std::nullopt},  // modifiers are no keys of their own
      {XK_Control_R, std::nullopt},
      {XK_F13, std::nullopt},
      {NoSymbol, std::nullopt},
      {0x1F, std::nullopt},  // below the printable Latin-1 range
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromKeysym(c.Keysym), c.Key) << std::hex << c.Keysym;
}

// Type, keycode and time must all match. The last three cases each break one of them, so dropping
// any of the conditions fails a case.
TEST(Keysym, AReleaseIsXsRepeatOnlyWhenThePressOfTheSameKeyFollowsAtTheSameTime) {
  XEvent release{};
  release.xkey.type = KeyRelease;
  release.xkey.keycode = 38;
  release.xkey.time = 1000;
  struct Case {
    const char* Name;
    int Type;
    unsigned Keycode;
    Time At;
    bool Repeat;
  };
  const Case cases[] = {
      {"press of the key at the same time", KeyPress, 38, 1000, true},
      {"press of the key later: the user's", KeyPress, 38, 1001, false},
      {"press of another key", KeyPress, 39, 1000, false},
      {"another release", KeyRelease, 38, 1000, false},
  };
  for (const Case& c : cases) {
    // Starts zeroed for each case, so nothing carries over from the one before.
    XEvent next{};
    next.xkey.type = c.Type;
    next.xkey.keycode = c.Keycode;
    next.xkey.time = c.At;
    EXPECT_EQ(IsRepeatRelease(release.xkey, next), c.Repeat) << c.Name;
  }
}

}  // namespace
}  // namespace tk
