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
#include "tools/artgen/Files.h"
#include "tools/artgen/Icon.h"
#include "tools/artgen/PictureTable.h"
#include "tools/artgen/Rgb.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() : FPath(fs::temp_directory_path() / ("artgen-test-" + std::to_string(getpid()))) {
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
    EXPECT_EQ(FileNames(dir.Generated), FileNames(dir.Committed)) << dir.Committed;
    for (const std::string& name : FileNames(dir.Generated))
      EXPECT_TRUE(ReadFile(dir.Generated / name) == ReadFile(dir.Committed / name))
          << name << " differs: run artgen-update";
  }
  EXPECT_TRUE(ReadFile(temp.Path() / "toolbar.png") == ReadFile(test::PreviewFile())) << "docs/toolbar.png differs";
}

TEST(ArtworkFiles, EveryPictureIsAnUncompressed24BitBitmapOfItsTableSize) {
  EXPECT_EQ(FileNames(test::PicturesDir()).size(), Pictures.size());
  for (const Picture& picture : Pictures) {
    SCOPED_TRACE(std::string(picture.Name));
    const std::vector<std::uint8_t> bytes = ReadFile(test::PicturesDir() / (std::string(picture.Name) + ".bmp"));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[28], 24);                                     // bits per pixel
    EXPECT_EQ(bytes[30] | bytes[31] | bytes[32] | bytes[33], 0);  // BI_RGB
    const tk::TBitmap image = tk::TBitmap::FromBmp(bytes, picture.Name);
    EXPECT_EQ(image.Width(), picture.Bounds.Width);
    EXPECT_EQ(image.Height(), picture.Bounds.Height);
  }
}

TEST(ArtworkFiles, IconsComeInEverySizeAsTheSamePictureInBothFormats) {
  for (const int size : IconSizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const fs::path stem = test::IconsDir() / ("relief3d-" + std::to_string(size));
    const tk::TBitmap bmp = tk::TBitmap::FromBmp(ReadFile(stem.string() + ".bmp"), stem.string() + ".bmp");
    ASSERT_EQ(bmp.Width(), size);
    ASSERT_EQ(bmp.Height(), size);

    cairo_surface_t* png = cairo_image_surface_create_from_png((stem.string() + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png), size);
    ASSERT_EQ(cairo_image_surface_get_height(png), size);
    const unsigned char* data = cairo_image_surface_get_data(png);
    int mismatches = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const std::uint32_t p =
            reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(png))[x];
        const Rgb c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                    static_cast<std::uint8_t>(p)};
        mismatches += c != Rgb::Of(bmp.Pixel(x, y));
      }
    EXPECT_EQ(mismatches, 0);
    cairo_surface_destroy(png);
  }
}

}  // namespace
}  // namespace artgen
