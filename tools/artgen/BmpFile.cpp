// SPDX-License-Identifier: MIT
#include "tools/artgen/BmpFile.h"

#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// Converts an RgbImage to BMP bytes and back. Encoding appends the header fields one after
// another, so the order of the Put calls is the file layout; decoding reads fields at fixed
// offsets and checks them before it touches a pixel. Both directions take the row length from
// RowStride and flip the rows, because image y counts from the top while the file starts with the
// bottom row.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t PixelOffset = FileHeaderSize + InfoHeaderSize;
constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dpi
// Far beyond any toolbar picture; keeps a corrupt header from asking for gigabytes.
constexpr std::int32_t MaxSide = 4096;

// Rounds the row up to a multiple of four: width 5 gives 15 + 3 = 18, masked to 16, while width 4
// stays at 12.
std::size_t RowStride(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Lowest byte first, whatever the host's byte order: 54 becomes 54, 0, 0, 0.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Get32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // The top byte is widened to unsigned before the shift, since a value of 128 or more shifted by
  // 24 does not fit a signed int. The caller must ensure that four bytes exist at `at`.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Get16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("BMP: " + what); }

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const RgbImage& image) {
  const std::size_t stride = RowStride(image.Width());
  const std::size_t pixelBytes = stride * image.Height();
  std::vector<std::uint8_t> out;
  out.reserve(PixelOffset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(PixelOffset + pixelBytes));
  Put32(out, 0);  // reserved
  Put32(out, PixelOffset);
  Put32(out, InfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(image.Width()));
  Put32(out, static_cast<std::uint32_t>(image.Height()));  // positive: bottom-up
  Put16(out, 1);                                           // planes
  Put16(out, 24);                                          // bits per pixel
  Put32(out, 0);                                           // BI_RGB
  Put32(out, static_cast<std::uint32_t>(pixelBytes));
  Put32(out, PixelsPerMetre);
  Put32(out, PixelsPerMetre);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // colours important
  for (int y = image.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      out.push_back(c.B);
      out.push_back(c.G);
      out.push_back(c.R);
    }
    // Zero padding up to the stride; a row 5 pixels wide gets 16 - 15 = 1 byte.
    out.resize(out.size() + stride - static_cast<std::size_t>(image.Width()) * 3, 0);
  }
  return out;
}

RgbImage DecodeBmp(std::span<const std::uint8_t> bytes) {
  // Makes every fixed-offset header read below stay in range.
  if (bytes.size() < PixelOffset) Fail("file shorter than its headers");
  if (bytes[0] != 'B' || bytes[1] != 'M') Fail("no 'BM' signature");
  if (Get32(bytes, 14) != InfoHeaderSize) Fail("not a BITMAPINFOHEADER");
  // Read as signed, so a negative height, which marks a top-down bitmap, is rejected by the size
  // check.
  const auto width = static_cast<std::int32_t>(Get32(bytes, 18));
  const auto height = static_cast<std::int32_t>(Get32(bytes, 22));
  if (width <= 0 || width > MaxSide || height <= 0 || height > MaxSide) Fail("unsupported size");
  if (Get16(bytes, 26) != 1) Fail("planes is not 1");
  if (Get16(bytes, 28) != 24) Fail("not 24 bits per pixel");
  if (Get32(bytes, 30) != 0) Fail("compressed (not BI_RGB)");
  const std::uint32_t offset = Get32(bytes, 10);
  const std::size_t stride = RowStride(width);
  // Comparing offset with the size first keeps the subtraction from wrapping, and MaxSide keeps
  // stride * height small. A 2x2 image has stride 8 and needs 16 bytes after the offset.
  if (offset < PixelOffset || offset > bytes.size() || bytes.size() - offset < stride * height)
    Fail("pixel rows run past the end of the file");

  RgbImage image(width, height);
  for (int y = 0; y < height; ++y) {
    // With height 3, y = 0 reads the third stored row and y = 2 the first.
    const std::size_t row = offset + stride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * 3;
      image.Set(x, y, {bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  return image;
}

}  // namespace artgen
