// SPDX-License-Identifier: MIT
#include "toolkit/Keys.h"

namespace tk {

namespace {

// UTF-8 of a code point that is a character (no surrogate, within Unicode); empty otherwise.
std::string Utf8(TKey c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    if (c >= 0xD800 && c < 0xE000) return {};
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < kFirstNamedKey) {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

std::string KeyText(TKey key) {
  switch (key) {
    case vkBack: return "Backspace";
    case vkTab: return "Tab";
    case vkReturn: return "Enter";
    case vkEscape: return "Esc";
    case vkInsert: return "Ins";
    case vkDelete: return "Del";
    case vkHome: return "Home";
    case vkEnd: return "End";
    case vkPageUp: return "PgUp";
    case vkPageDown: return "PgDn";
    case vkLeft: return "\u2190";
    case vkUp: return "\u2191";
    case vkRight: return "\u2192";
    case vkDown: return "\u2193";
    case ' ': return "Space";
    default: break;
  }
  if (key >= vkF1 && key <= vkF12) {
    std::string name(1, 'F');  // appended, not "F" + ...: GCC 12 warns wrongly on that at -O3
    name += std::to_string(key - vkF1 + 1);
    return name;
  }
  if (key < 0x20 || (key >= 0x7F && key < 0xA0)) return {};  // control characters type nothing
  return Utf8(key);
}

}  // namespace tk
