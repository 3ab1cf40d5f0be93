// SPDX-License-Identifier: MIT
// Constants of the scene blob's layout and the names its reads fail with, shared by the reader,
// the tools that write or check blobs, and the tests.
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
