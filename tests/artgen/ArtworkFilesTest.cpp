// SPDX-License-Identifier: MIT
// The committed artwork is exactly what the generator draws, in the format and sizes the window
// expects.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "tests/artgen/CommittedArtwork.h"
#include "tools/artgen/Artwork.h"
#include "tools/artgen/DesktopIcon.h"
#include "tools/artgen/Files.h"
#include "tools/artgen/Icon.h"
#include "tools/artgen/PictureTable.h"
#include "tools/artgen/Rgb.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

// A scratch directory for one test, laid out with the subfolders the generator writes into and
// removed with all its contents when the object goes out of scope, even if an assertion leaves the
// test early.
class TempDir {
 public:
  // The process id in the name keeps test programs running at the same time out of each other's
  // files.
  TempDir() : FPath(fs::temp_directory_path() / ("artgen-test-" + std::to_string(getpid()))) {
    // An earlier process with the same id may have left files behind, and these would show up in
    // the comparison of names.
    fs::remove_all(FPath);
    fs::create_directories(FPath / "pictures");
    fs::create_directories(FPath / "icons");
  }
  ~TempDir() { fs::remove_all(FPath); }
  const fs::path& Path() const { return FPath; }

 private:
  fs::path FPath;
};

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  // A set, because directory iteration has no defined order.
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(ArtworkFiles, RegeneratingWritesTheCommittedBytes) {
  TempDir temp;
  GenerateArtwork({temp.Path() / "pictures", temp.Path() / "icons", temp.Path() / "toolbar.png"});
  const struct {
    fs::path Generated, Committed;
  } dirs[] = {{temp.Path() / "pictures", test::PicturesDir()}, {temp.Path() / "icons", test::IconsDir()}};
  for (const auto& dir : dirs) {
    // Comparing the names first catches a file that exists on one side only, which the byte
    // comparison, walking just the generated names, would not report clearly.
    EXPECT_EQ(FileNames(dir.Generated), FileNames(dir.Committed)) << dir.Committed;
    for (const std::string& name : FileNames(dir.Generated))
      EXPECT_TRUE(ReadFile(dir.Generated / name) == ReadFile(dir.Committed / name))
          << name << " differs: run artgen-update";
  }
  // EXPECT_TRUE on the comparison, here and above, keeps the raw bytes of both files out of the
  // failure message.
  EXPECT_TRUE(ReadFile(temp.Path() / "toolbar.png") == ReadFile(test::PreviewFile())) << "docs/toolbar.png differs";
}

TEST(ArtworkFiles, EveryPictureIsAnUncompressed24BitBitmapOfItsTableSize) {
  // Together with the loop, which reads one file per table entry, the equal count leaves no room
  // for a stray file in the directory.
  EXPECT_EQ(FileNames(test::PicturesDir()).size(), Pictures.size());
  for (const Picture& picture : Pictures) {
    SCOPED_TRACE(std::string(picture.Name));
    const std::vector<std::uint8_t> bytes = ReadFile(test::PicturesDir() / (std::string(picture.Name) + ".bmp"));
    // 54 bytes are the 14-byte file header and the 40-byte info header; the fixed offsets read
    // below lie within them.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[28], 24);                                     // bits per pixel
    // The OR of the four bytes is zero only if each of them is.
    EXPECT_EQ(bytes[30] | bytes[31] | bytes[32] | bytes[33], 0);  // BI_RGB
    // Decoded with the toolkit's own loader, so the test also shows that the toolkit can read the
    // file.
    const tk::TBitmap image = tk::TBitmap::FromBmp(bytes, picture.Name);
    EXPECT_EQ(image.Width(), picture.Bounds.Width);
    EXPECT_EQ(image.Height(), picture.Bounds.Height);
  }
}

// A committed PNG as cairo reads it; cairo gives a PNG with an alpha channel the ARGB32 format.
struct LoadedPng {
  // On a missing or damaged file cairo returns a surface in an error state, not null, so the
  // destructor can always destroy it. Check Ok() before reading pixels.
  explicit LoadedPng(const fs::path& path) : Surface(cairo_image_surface_create_from_png(path.c_str())) {}
  ~LoadedPng() { cairo_surface_destroy(Surface); }
  bool Ok() const { return cairo_surface_status(Surface) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(Surface); }
  int Height() const { return cairo_image_surface_get_height(Surface); }
  std::uint32_t At(int x, int y) const {  // premultiplied ARGB
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(Surface);
    // The stride counts bytes, so the row offset is added before the cast; x then counts whole
    // 32-bit pixels.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(Surface) +
                                                  y * cairo_image_surface_get_stride(Surface))[x];
  }
  cairo_surface_t* Surface;
};

fs::path IconPng(int size) { return test::IconsDir() / ("relief3d-" + std::to_string(size) + ".png"); }

TEST(ArtworkFiles, WindowIconsAreOpaqueBitmapsOfTheirSize) {
  for (const int size : IconSizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const fs::path path = test::IconsDir() / ("relief3d-" + std::to_string(size) + ".bmp");
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[28], 24);  // bits per pixel: _NET_WM_ICON gets them opaque
    const tk::TBitmap bmp = tk::TBitmap::FromBmp(bytes, path.string());
    EXPECT_EQ(bmp.Width(), size);
    EXPECT_EQ(bmp.Height(), size);
  }
}

TEST(ArtworkFiles, DesktopIconsComeInEveryThemeSizeTransparentAroundAnOpaqueTile) {
  for (const int size : DesktopIconSizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const LoadedPng png(IconPng(size));
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(cairo_image_surface_get_format(png.Surface), CAIRO_FORMAT_ARGB32) << "no alpha channel";
    ASSERT_EQ(png.Width(), size);
    ASSERT_EQ(png.Height(), size);
    // The rounded tile's corners: at most the faint edge of its frame's antialiasing.
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_LT(png.At(x, y) >> 24, 32u) << "corner " << x << "," << y;
    // The top byte of a pixel is its alpha, and 255 is fully opaque.
    EXPECT_EQ(png.At(size / 2, size / 2) >> 24, 255u) << "centre";
    // For a 64-pixel icon this is the point (32, 8).
    EXPECT_EQ(png.At(size / 2, size / 8) >> 24, 255u) << "tile near its top";
  }
}

TEST(ArtworkFiles, TheScalableIconIsTheSameDocumentWhateverTheProcessDrewBefore) {
  // cairo numbers SVG elements with counters that every surface of the process advances.
  const std::string first = DesktopIconSvg();
  // Creating and destroying surfaces between the two documents moves cairo's counters on, so
  // identifiers taken straight from them would differ.
  for (int i = 0; i < 3; ++i) cairo_surface_destroy(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2));
  EXPECT_TRUE(first == DesktopIconSvg());
  EXPECT_NE(first.find("width=\"256px\" height=\"256px\""), std::string::npos) << first.substr(0, 300);
}

}  // namespace
}  // namespace artgen
