// SPDX-License-Identifier: MIT
// Keys as the toolkit reports them, whatever the platform calls them. A key that types a
// character is that character's Unicode code point, as the keyboard layout gives it with the
// modifiers held: Shift+'=' on a US layout is '+', the keypad's plus is '+' too, a letter is
// 'q' or 'Q'. The keys that type nothing have the names below, past Unicode's last code point.
#pragma once

#include <cstdint>
#include <string>

namespace tk {

using TKey = std::uint32_t;

inline constexpr TKey kFirstNamedKey = 0x110000;

enum TNamedKey : TKey {
  vkBack = kFirstNamedKey,
  vkTab,
  vkReturn,
  vkEscape,
  vkInsert,
  vkDelete,
  vkHome,
  vkEnd,
  vkPageUp,
  vkPageDown,
  vkLeft,
  vkUp,
  vkRight,
  vkDown,
  vkF1,  // vkF1 + n - 1 is Fn, up to F12
  vkF12 = vkF1 + 11,
};

// How the key is written for the user (on a key cap, in a tip): the character itself in UTF-8,
// or a short name ("Home", "PgUp", "Esc", "←", "F5"). Empty for a code that names no key.
std::string KeyText(TKey key);

}  // namespace tk
