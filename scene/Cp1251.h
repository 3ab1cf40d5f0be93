// SPDX-License-Identifier: MIT
// Windows-1251, the code page of the blob's texts (layer names, attribute values), to and from
// UTF-8: the builder writes names in it, the viewer's tips and the inspector show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every byte maps to one character; the one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view text);

// Nothing when `utf8` is not valid UTF-8 or holds a character that windows-1251 lacks.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
