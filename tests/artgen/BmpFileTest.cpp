// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tools/artgen/BmpFile.h"

namespace artgen {
namespace {

// Checks the BMP encoder and decoder against each other and against the file layout. Pattern
// supplies small images whose pixels vary with their position, so a shifted or flipped row shows
// up. They are encoded, then compared after decoding, read field by field at fixed offsets, or
// damaged in one place to see the decoder refuse them.
RgbImage Pattern(int width, int height) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.Set(x, y,
                {static_cast<std::uint8_t>(10 * x + 1), static_cast<std::uint8_t>(20 * y + 2),
                 static_cast<std::uint8_t>(x ^ y)});
  return image;
}

std::uint32_t Field32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Little-endian, lowest byte first. The top byte is widened to unsigned before the shift, since
  // a value of 0x80 or more would not fit a signed int.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Every width from no padding to three bytes of it.
TEST(BmpFile, RoundTripsEveryRowPadding) {
  for (int width = 1; width <= 5; ++width) {
    SCOPED_TRACE("width " + std::to_string(width));
    const RgbImage image = Pattern(width, 3);
    const std::vector<std::uint8_t> bytes = EncodeBmp(image);
    // Rounds the row up to a multiple of four: width 4 needs 12 bytes and gets no padding, width 5
    // needs 15 and gets 16, which makes a file of 54 + 48 = 102 bytes.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 54 + stride * 3);
    EXPECT_EQ(Field32(bytes, 2), bytes.size());
    EXPECT_EQ(DecodeBmp(bytes), image);
  }
}

TEST(BmpFile, WritesUncompressedBottomUpBgr) {
  const std::vector<std::uint8_t> bytes = EncodeBmp(Pattern(2, 2));
  EXPECT_EQ(Field32(bytes, 10), 54u);                           // pixels right after the headers
  EXPECT_EQ(Field32(bytes, 14), 40u);                           // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(Field32(bytes, 22)), 2);  // positive height: bottom-up
  EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);
  EXPECT_EQ(Field32(bytes, 30), 0u);  // BI_RGB
  // The first pixel stored is the bottom-left one, blue first.
  const Rgb bottomLeft = Pattern(2, 2).At(0, 1);
  EXPECT_EQ(bytes[54], bottomLeft.B);
  EXPECT_EQ(bytes[55], bottomLeft.G);
  EXPECT_EQ(bytes[56], bottomLeft.R);
}

TEST(BmpFile, RejectsWhatItCannotShow) {
  // Rows of 9 bytes are padded to 12, so this file has 54 + 24 = 78 bytes.
  const std::vector<std::uint8_t> good = EncodeBmp(Pattern(3, 2));
  const auto put32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  const struct {
    const char* Case;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
    const char* Message;
  } cases[] = {
      {"shorter than its headers", [](auto& b) { b.resize(40); }, "shorter than its headers"},
      {"no signature", [](auto& b) { b[0] = 'X'; }, "signature"},
      {"older header", [&](auto& b) { put32(b, 14, 12); }, "BITMAPINFOHEADER"},
      {"32 bits", [](auto& b) { b[28] = 32; }, "24 bits"},
      {"run-length coded", [&](auto& b) { put32(b, 30, 1); }, "compressed"},
      {"top-down", [&](auto& b) { put32(b, 22, static_cast<std::uint32_t>(-2)); }, "size"},
      {"no width", [&](auto& b) { put32(b, 18, 0); }, "size"},
      {"last row cut off", [](auto& b) { b.pop_back(); }, "past the end"},
      {"pixels said to start past the end", [&](auto& b) { put32(b, 10, 4000); }, "past the end"},
      // A corrupt size must fail on the data it has, not allocate for the size it claims.
      {"huge claimed size",
       [&](auto& b) {
         // This claims 4000 rows of 12000 bytes, 48 million in all, while the file still has 78.
         put32(b, 18, 4000);
         put32(b, 22, 4000);
       },
       "past the end"},
      {"absurd claimed size", [&](auto& b) { put32(b, 18, 1u << 30); }, "size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // Each case damages a fresh copy, so an error can only come from its own change.
    std::vector<std::uint8_t> bytes = good;
    c.Damage(bytes);
    try {
      DecodeBmp(bytes);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // Matching part of the message shows that the intended check refused the file, not another
      // one that happened to fail first.
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace artgen
