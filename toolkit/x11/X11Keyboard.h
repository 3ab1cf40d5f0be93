// SPDX-License-Identifier: MIT
// Keys from X: keysyms turned into the toolkit's key codes, the key a press reported kept for
// its release (Shift may change between them), and X's autorepeat made the same on every
// server: repeats come as presses of a key that is held, never as a release between them.
#pragma once

#include <X11/Xlib.h>

#include <map>
#include <optional>

#include "toolkit/Keys.h"

namespace tk {

// The toolkit's code for a keysym; nothing for a key the toolkit does not name.
std::optional<TKey> KeyFromKeysym(KeySym keysym);

// Whether `release` is one X made up for its autorepeat: the press that follows it at once, of
// the same key at the same time, is the repeat.
bool IsRepeatRelease(const XKeyEvent& release, const XEvent& next);

class TX11Keyboard {
 public:
  explicit TX11Keyboard(Display* display);  // asks the server for detectable autorepeat

  struct TReport {
    TKey Key;
    bool Down;
  };
  // What a KeyPress or KeyRelease reports to the core; nothing for a key without a code and for
  // a release made up for autorepeat.
  std::optional<TReport> Translate(XKeyEvent& event);
  void FocusLost() { FHeld.clear(); }  // the core releases what was held

 private:
  Display* FDisplay;
  std::map<unsigned, TKey> FHeld;  // keycode -> the key its press reported
};

}  // namespace tk
