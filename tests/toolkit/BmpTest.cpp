// SPDX-License-Identifier: MIT
// Decoding 24-bit BMP files, and refusing everything else without reading past the bytes given.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "toolkit/Bitmap.h"
#include "toolkit/Exception.h"

namespace toolkit_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A 24-bit BMP whose pixel (x, y) is colour(x, y), stored bottom-up or top-down.
Bytes MakeBmp(int width, int height, bool topDown, const std::function<tk::TColor(int, int)>& colour) {
  const int rowBytes = (width * 3 + 3) & ~3;
  Bytes b(54 + static_cast<std::size_t>(rowBytes) * height, 0xEE);  // padding filled with junk
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 6, 0);
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  Put32(b, 22, static_cast<std::uint32_t>(topDown ? -height : height));
  Put16(b, 26, 1);
  Put16(b, 28, 24);
  Put32(b, 30, 0);
  for (int i = 34; i < 54; ++i) b[i] = 0;
  for (int y = 0; y < height; ++y) {
    const int stored = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const tk::TColor c = colour(x, y);
      std::uint8_t* p = &b[54 + static_cast<std::size_t>(stored) * rowBytes + x * 3];
      p[0] = c & 0xFF;
      p[1] = (c >> 8) & 0xFF;
      p[2] = (c >> 16) & 0xFF;
    }
  }
  return b;
}

tk::TColor Pattern(int x, int y) { return static_cast<tk::TColor>(0x100000 * (x + 1) + 0x000100 * (y + 1) + 7); }

TEST(BmpTest, DecodesBothRowOrdersWithPaddedRows) {
  for (bool topDown : {false, true}) {
    for (int width : {1, 2, 3, 4, 5}) {
      const Bytes file = MakeBmp(width, 3, topDown, Pattern);
      const tk::TBitmap picture = tk::TBitmap::FromBmp(file, "p.bmp");
      ASSERT_EQ(picture.Width(), width);
      ASSERT_EQ(picture.Height(), 3);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) EXPECT_EQ(picture.Pixel(x, y), Pattern(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(BmpTest, RefusesWhatItCannotReadAndNamesThePicture) {
  struct Case {
    const char* Name;
    std::function<void(Bytes&)> Damage;
    std::string Expected;
  };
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
