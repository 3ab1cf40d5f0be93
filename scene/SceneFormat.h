// SPDX-License-Identifier: MIT
// Constants of the scene blob's layout, the names its reads fail with, and the names by which the
// viewer finds what the builder wrote for it; shared by the reader, the tools that write or check
// blobs, and the tests.
#pragma once

#include <cstdint>
#include <string_view>

// The name that ends the layer records instead of naming a layer.
inline constexpr std::string_view kTerminator = "--END--";

// Style record flag bits.
inline constexpr std::int32_t kPrimitiveMask = 0x0F;    // primitive code, honoured with kStylePresent
inline constexpr std::int32_t kStyleStipple = 0x10;     // stipple on, honoured with kStylePresent
inline constexpr std::int32_t kStylePresent = 0x20;     // a colour word follows
inline constexpr std::int32_t kStyleAttributes = 0x40;  // an attribute block follows

// The message of the std::invalid_argument that a failed read throws: which read ran short.
inline constexpr char kReadIntFailed[] = "ReadInt";  // an integer, a string's length included
inline constexpr char kReadFloatFailed[] = "Float";
inline constexpr char kReadStringFailed[] = "ReadString";  // the bytes of a string

// The layer of towns that the builder writes and the viewer names under the pointer: one shape
// per town, a point part at its place, the attribute block kNameKey with the pairs kNameKey (the
// name) and kPopulationKey (the population in decimal digits), all text windows-1251.
inline constexpr std::string_view kTownsLayerName =
    "\xCD\xE0\xF1\xE5\xEB\xE5\xED\xE8 \xEC\xE5\xF1\xF2\xE0";  // "Населени места"
inline constexpr std::string_view kNameKey = "NAM";
inline constexpr std::string_view kPopulationKey = "POP";
