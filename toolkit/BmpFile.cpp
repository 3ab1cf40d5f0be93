// SPDX-License-Identifier: MIT
// Uncompressed 24-bit BMP files: reading them into a TBitmap and writing one out.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Exception.h"

namespace tk {

namespace {

// Translates between BMP bytes and TBitmap pixels, reading and writing the header fields at fixed
// little-endian positions. FromBmp checks the signature, header, format and data length in that
// order, each check making the next reads possible, and allocates the picture only after all have
// passed. ToBmp writes the one layout of 54 header bytes followed by bottom-up rows.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;    // the smallest header with the fields read here
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi, written for viewers that show it

// Joins single bytes, so neither alignment nor the host's byte order matters: 36 00 00 00 in hex
// gives 54. The caller must have checked that four bytes exist at the position.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

TBitmap TBitmap::FromBmp(std::span<const std::uint8_t> bytes, std::string_view what) {
  auto fail = [what](const std::string& reason) { return Exception(std::string(what) + ": " + reason); };
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') throw fail("not a BMP file");
  // Eighteen bytes are the least that let the header's own size, at offset 14, be read.
  if (bytes.size() < kFileHeaderSize + 4) throw fail("BMP header is cut short");
  const std::uint32_t headerSize = U32(bytes, kFileHeaderSize);
  if (headerSize < kInfoHeaderSize) {
    throw fail("unsupported BMP header of " + std::to_string(headerSize) + " bytes");
  }
  // Subtracting from the length already known to be at least 18 cannot wrap. From here on at least
  // 54 bytes exist, which covers the fixed offsets read below.
  if (headerSize > bytes.size() - kFileHeaderSize) throw fail("BMP header is cut short");

  const std::uint32_t dataOffset = U32(bytes, 10);
  const std::int32_t width = I32(bytes, 18);
  const std::int32_t height = I32(bytes, 22);
  const std::uint16_t planes = U16(bytes, 26);
  const std::uint16_t bits = U16(bytes, 28);
  const std::uint32_t compression = U32(bytes, 30);
  if (planes != 1) throw fail("BMP has " + std::to_string(planes) + " planes, not 1");
  if (bits != 24) throw fail("BMP has " + std::to_string(bits) + " bits per pixel; only 24 are supported");
  if (compression != 0)
    throw fail("BMP is compressed (method " + std::to_string(compression) + "); only uncompressed ones are supported");
  if (width <= 0) throw fail("BMP width " + std::to_string(width) + " is not positive");
  if (height == 0) throw fail("BMP height is 0");
  if (dataOffset < kFileHeaderSize + headerSize) {
    throw fail("BMP pixel data offset " + std::to_string(dataOffset) + " lies inside the header");
  }

  // A negative height stores the rows top-down, a positive one bottom-up.
  const bool topDown = height < 0;
  // Widened before the sign is changed, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  const std::uint64_t rows = topDown ? -static_cast<std::int64_t>(height) : height;
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, 15 + 3 is 18, and
  // clearing the low two bits leaves 16.
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * 3 + 3) & ~std::uint64_t{3};
  // In 64 bits even the largest width and height a header can hold do not overflow, so the
  // comparison with the real length can be relied on.
  const std::uint64_t needed = dataOffset + rowBytes * rows;
  if (needed > bytes.size()) {
    throw fail("BMP pixel data is cut short (" + std::to_string(bytes.size()) + " bytes of " + std::to_string(needed) +
               ")");
  }

  TBitmap picture(width, static_cast<int>(rows));
  for (std::uint64_t r = 0; r < rows; ++r) {
    const std::uint8_t* from = bytes.data() + dataOffset + r * rowBytes;
    // With three bottom-up rows, the first one stored goes to row 2 and the last to row 0.
    std::uint32_t* to = picture.Row(static_cast<int>(topDown ? r : rows - 1 - r));
    for (std::int32_t x = 0; x < width; ++x, from += 3) {
      // The file stores blue, green, red; the pixel wants red highest.
      to[x] = static_cast<std::uint32_t>(from[2]) << 16 | static_cast<std::uint32_t>(from[1]) << 8 | from[0];
    }
  }
  return picture;
}

// A 2 x 1 picture has 6 bytes of colour padded to 8, so the file is 54 + 8 = 62 bytes long. An
// empty picture gives a bare header, which FromBmp refuses for its width of 0.
std::vector<std::uint8_t> TBitmap::ToBmp() const {
  const std::size_t rowBytes = (static_cast<std::size_t>(FWidth) * 3 + 3) & ~std::size_t{3};
  const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(FHeight);
  const std::size_t dataOffset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<std::uint8_t> out;
  out.reserve(dataOffset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(dataOffset + pixelBytes));
  Put32(out, 0);  // reserved
  Put32(out, static_cast<std::uint32_t>(dataOffset));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(FWidth));
  Put32(out, static_cast<std::uint32_t>(FHeight));  // positive: bottom-up
  Put16(out, 1);                                    // planes
  Put16(out, 24);                                   // bits per pixel
  Put32(out, 0);                                    // BI_RGB
  Put32(out, static_cast<std::uint32_t>(pixelBytes));
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // colours important
  for (int y = FHeight - 1; y >= 0; --y) {
    for (const std::uint32_t c : std::span(Row(y), static_cast<std::size_t>(FWidth))) {
      // Lowest byte first gives blue, green, red. The top byte of a pixel is not written, so it
      // reads back as 0.
      out.push_back(static_cast<std::uint8_t>(c));
      out.push_back(static_cast<std::uint8_t>(c >> 8));
      out.push_back(static_cast<std::uint8_t>(c >> 16));
    }
    // Fills the row up with zeros to rowBytes; a width divisible by four adds none.
    out.resize(out.size() + rowBytes - static_cast<std::size_t>(FWidth) * 3, 0);
  }
  return out;
}

}  // namespace tk
