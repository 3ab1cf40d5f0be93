// SPDX-License-Identifier: MIT
// Decoding 24-bit BMP files, and refusing everything else without reading past the bytes given;
// encoding a bitmap as the same kind of file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Exception.h"

namespace toolkit_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds 24-bit BMP files byte by byte, sends them through tk::TBitmap's decoder, and checks the
// encoder's output against the expected layout. MakeBmp writes the headers with Put32 and Put16,
// low byte first, into a buffer that already has its full size. Pattern gives a pixel a colour
// that depends on its position, so a swapped row or column shows up as a wrong value. The refusal
// test takes a valid file, lets a case damage it and compares the whole error message.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A 24-bit BMP whose pixel (x, y) is colour(x, y), stored bottom-up or top-down.
Bytes MakeBmp(int width, int height, bool topDown, const std::function<tk::TColor(int, int)>& colour) {
  // Rows are rounded up to a multiple of four bytes: width 3 needs 9 bytes and takes 12, width 5
  // needs 15 and takes 16.
  const int rowBytes = (width * 3 + 3) & ~3;
  // 54 is the 14-byte file header plus the 40-byte info header. The junk fill makes a decoder that
  // mistakes padding for pixels fail the comparison.
  Bytes b(54 + static_cast<std::size_t>(rowBytes) * height, 0xEE);  // padding filled with junk
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 6, 0);
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  // A negative height marks a top-down file; the cast keeps its two's complement bits, so -3 is
  // stored as 0xFFFFFFFD.
  Put32(b, 22, static_cast<std::uint32_t>(topDown ? -height : height));
  Put16(b, 26, 1);
  Put16(b, 28, 24);
  Put32(b, 30, 0);
  // Clears the rest of the info header, which would otherwise still hold the 0xEE fill.
  for (int i = 34; i < 54; ++i) b[i] = 0;
  for (int y = 0; y < height; ++y) {
    // Bottom-up files begin with the lowest row: with height 3, picture row 0 goes to stored row
    // 2.
    const int stored = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const tk::TColor c = colour(x, y);
      std::uint8_t* p = &b[54 + static_cast<std::size_t>(stored) * rowBytes + x * 3];
      // The low byte of a TColor is blue, and BMP stores blue, green, red.
      p[0] = c & 0xFF;
      p[1] = (c >> 8) & 0xFF;
      p[2] = (c >> 16) & 0xFF;
    }
  }
  return b;
}

// x goes into the red byte and y into the green one: Pattern(0, 1) is 0x100207. Colours stay
// distinct while x is at most 14 and y at most 254; beyond that a component overflows its byte.
tk::TColor Pattern(int x, int y) { return static_cast<tk::TColor>(0x100000 * (x + 1) + 0x000100 * (y + 1) + 7); }

TEST(BmpTest, DecodesBothRowOrdersWithPaddedRows) {
  for (bool topDown : {false, true}) {
    // These widths leave 1, 2, 3, 0 and 1 bytes of padding.
    for (int width : {1, 2, 3, 4, 5}) {
      const Bytes file = MakeBmp(width, 3, topDown, Pattern);
      const tk::TBitmap picture = tk::TBitmap::FromBmp(file, "p.bmp");
      // The sizes are asserted first, so that a wrong one stops the test before pixels outside the
      // picture are asked for.
      ASSERT_EQ(picture.Width(), width);
      ASSERT_EQ(picture.Height(), 3);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) EXPECT_EQ(picture.Pixel(x, y), Pattern(x, y)) << x << "," << y;
      }
    }
  }
}

// Fills the bitmap through SetPixel rather than MakeBmp, so the encoder tests don't depend on the
// hand-built files.
tk::TBitmap PatternBitmap(int width, int height) {
  tk::TBitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, Pattern(x, y));
  }
  return picture;
}

std::uint32_t Field32(const Bytes& b, std::size_t at) {
  // The top byte is widened to unsigned before its shift, because a byte promotes to int and 24
  // more bits could reach the sign bit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Every width from no padding to three bytes of it.
TEST(BmpTest, EncodesWhatItDecodesForEveryRowPadding) {
  for (int width : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("width " + std::to_string(width));
    const tk::TBitmap picture = PatternBitmap(width, 3);
    const Bytes file = picture.ToBmp();
    const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
    EXPECT_EQ(file.size(), 54 + rowBytes * 3);
    EXPECT_EQ(Field32(file, 2), file.size());
    EXPECT_TRUE(tk::TBitmap::FromBmp(file, "p.bmp") == picture);
    for (int row = 0; row < 3; ++row) {
      // Walks the gap between the last pixel of a row and the next row. For width 3 in row 0 that
      // is bytes 63 to 65; for width 4 the range is empty.
      for (std::size_t pad = 54 + row * rowBytes + width * 3; pad < 54 + (row + 1) * rowBytes; ++pad) {
        EXPECT_EQ(file[pad], 0) << "padding of row " << row;
      }
    }
  }
}

TEST(BmpTest, EncodesUncompressedBottomUpBgr) {
  const Bytes file = PatternBitmap(2, 2).ToBmp();
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Field32(file, 10), 54u);                           // pixels right after the headers
  EXPECT_EQ(Field32(file, 14), 40u);                           // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(Field32(file, 22)), 2);  // positive height: bottom-up
  EXPECT_EQ(file[26] | file[27] << 8, 1);                      // planes
  EXPECT_EQ(file[28] | file[29] << 8, 24);
  EXPECT_EQ(Field32(file, 30), 0u);  // BI_RGB
  // The first pixel stored is the bottom-left one, blue first.
  const tk::TColor bottomLeft = Pattern(0, 1);
  EXPECT_EQ(file[54], bottomLeft & 0xFF);
  EXPECT_EQ(file[55], (bottomLeft >> 8) & 0xFF);
  EXPECT_EQ(file[56], (bottomLeft >> 16) & 0xFF);
}

TEST(BmpTest, RefusesWhatItCannotReadAndNamesThePicture) {
  struct Case {
    const char* Name;
    std::function<void(Bytes&)> Damage;
    // The message without the picture's name, which the check puts in front.
    std::string Expected;
  };
  // The undamaged file is 3 by 2: 54 + 2 * 12 = 78 bytes. The needed sizes in the messages are
  // exact beyond 32 bits: width 0x7FFFFFFF gives rows of 6442450944 bytes, twice that plus 54 is
  // 12884901942. An offset of 4294967295 plus 24 bytes of pixels gives 4294967319.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "not a BMP file"},
      {"other magic", [](Bytes& b) { b[0] = 'P'; }, "not a BMP file"},
      {"file header only", [](Bytes& b) { b.resize(16); }, "BMP header is cut short"},
      {"info header cut", [](Bytes& b) { b.resize(40); }, "BMP header is cut short"},
      {"old 12-byte header", [](Bytes& b) { Put32(b, 14, 12); }, "unsupported BMP header of 12 bytes"},
      {"header size past the end", [](Bytes& b) { Put32(b, 14, 0xFFFFFFF0u); }, "BMP header is cut short"},
      {"8 bits", [](Bytes& b) { Put16(b, 28, 8); }, "BMP has 8 bits per pixel; only 24 are supported"},
      {"32 bits", [](Bytes& b) { Put16(b, 28, 32); }, "BMP has 32 bits per pixel; only 24 are supported"},
      {"RLE", [](Bytes& b) { Put32(b, 30, 1); }, "BMP is compressed (method 1); only uncompressed ones are supported"},
      {"bit fields", [](Bytes& b) { Put32(b, 30, 3); },
       "BMP is compressed (method 3); only uncompressed ones are supported"},
      {"two planes", [](Bytes& b) { Put16(b, 26, 2); }, "BMP has 2 planes, not 1"},
      {"zero width", [](Bytes& b) { Put32(b, 18, 0); }, "BMP width 0 is not positive"},
      {"negative width", [](Bytes& b) { Put32(b, 18, 0xFFFFFFFFu); }, "BMP width -1 is not positive"},
      {"zero height", [](Bytes& b) { Put32(b, 22, 0); }, "BMP height is 0"},
      {"data inside the header", [](Bytes& b) { Put32(b, 10, 20); }, "BMP pixel data offset 20 lies inside the header"},
      {"last row cut", [](Bytes& b) { b.pop_back(); }, "BMP pixel data is cut short (77 bytes of 78)"},
      {"height lies", [](Bytes& b) { Put32(b, 22, 1000000); }, "BMP pixel data is cut short (78 bytes of 12000054)"},
      {"width lies", [](Bytes& b) { Put32(b, 18, 0x7FFFFFFF); },
       "BMP pixel data is cut short (78 bytes of 12884901942)"},
      {"most negative height", [](Bytes& b) { Put32(b, 22, 0x80000000u); },
       "BMP pixel data is cut short (78 bytes of 25769803830)"},
      {"offset past the end", [](Bytes& b) { Put32(b, 10, 0xFFFFFFFFu); },
       "BMP pixel data is cut short (78 bytes of 4294967319)"},
  };
  for (const Case& c : cases) {
    // A fresh file per case, so that damage does not add up.
    Bytes file = MakeBmp(3, 2, false, Pattern);
    c.Damage(file);
    try {
      // Exactly the bytes given: a read past them would show under the sanitizers.
      tk::TBitmap::FromBmp(std::span<const std::uint8_t>(file.data(), file.size()), "Image1Top.bmp");
      ADD_FAILURE() << c.Name << ": decoded";
    } catch (const tk::Exception& e) {
      EXPECT_EQ(e.Message(), "Image1Top.bmp: " + c.Expected) << c.Name;
    }
  }
}

}  // namespace
}  // namespace toolkit_test
