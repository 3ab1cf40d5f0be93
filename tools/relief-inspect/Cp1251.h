// SPDX-License-Identifier: MIT
// Windows-1251 text (the blob's names) as UTF-8, for printing.
#pragma once

#include <string>
#include <string_view>

// Every byte maps to one character; the one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view text);
