// SPDX-License-Identifier: MIT
#include "scene/Cp1251.h"

#include <algorithm>
#include <cstdint>

namespace {

// 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr char16_t kHigh[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Covers one to three bytes, enough because Cp1251ToUtf8 passes nothing above U+FFFD; 0x20AC comes
// out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The next character of `text` from `pos`, or nothing for a malformed or overlong sequence.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // The length test comes before the loop, which then reads without further bounds checks; leads
  // above 0xF4 could only encode values past U+10FFFF.
  if (more < 0 || lead > 0xF4 || pos + static_cast<std::size_t>(more) > text.size()) return std::nullopt;
  // Keeps the payload bits of the lead: with two bytes to follow the mask is 0x0F, so 0xE2 gives
  // 2.
  char32_t c = lead & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    const auto b = static_cast<std::uint8_t>(text[pos++]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (b & 0x3F);
  }
  // Indexed by the number of continuation bytes: C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kShortest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

}  // namespace

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::optional<char32_t> c = NextUtf8(utf8, pos);
    if (!c) return std::nullopt;
    if (*c < 0x80) {
      out += static_cast<char>(*c);
    } else if (*c >= 0x0410 && *c <= 0x044F) {
      out += static_cast<char>(0xC0 + (*c - 0x0410));
    } else {
      const char16_t* at = std::find(std::begin(kHigh), std::end(kHigh), *c);
      // U+FFFD is in the table only to mark byte 0x98, so finding it there must not count as a
      // match.
      if (*c == 0xFFFD || at == std::end(kHigh)) return std::nullopt;
      // The table position is the offset from 0x80: 0x20AC stands at 8 and becomes 0x88.
      out += static_cast<char>(0x80 + (at - std::begin(kHigh)));
    }
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Two bytes suit the Cyrillic letters; characters of three, such as 0x20AC, may still make the
  // string grow.
  out.reserve(text.size() * 2);
  for (const char ch : text) {
    // Plain char may be signed: unconverted, a high byte would be negative and pass the test for
    // ASCII.
    const auto b = static_cast<std::uint8_t>(ch);
    if (b < 0x80) {
      AppendUtf8(out, b);
    } else if (b < 0xC0) {
      AppendUtf8(out, kHigh[b - 0x80]);
    } else {
      AppendUtf8(out, 0x0410 + (b - 0xC0));
    }
  }
  return out;
}
