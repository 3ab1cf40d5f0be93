// SPDX-License-Identifier: MIT
#include "tests/e2e/ToolbarPictures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/e2e/ViewerSession.h"
#include "support/x11test/ImageCompare.h"
#include "toolkit/Exception.h"
#include "tools/artgen/PictureTable.h"

namespace e2e {

namespace {

// Composes the picture the toolbar ought to have for a given width and lit button, and checks
// screenshots against it. The constructor turns the design table into places and loads a bitmap
// for each. The table's order is also the stacking order, so Expected paints forwards through the
// places and FirstDifference searches backwards. Shows checks one given state, LitButton tries the
// states in turn, and both rely on FirstDifference. Composed images are kept by width and lit
// button, so repeated checks at one size cost only the comparison.
constexpr int kDesignWidth = 392;
// The background strip is stretched over the toolbar; how its rows are spread over the one extra
// row is the toolkit's affair, and neighbouring rows of the gradient differ by a level or two.
constexpr int kBackgroundTolerance = 3;
constexpr const char* kBackground = "ImageReliefToolbar";

tk::TBitmap ReadBmp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  try {
    return tk::TBitmap::FromBmp(bytes, path);
  } catch (const tk::Exception& e) {
    // Rethrown so that a file that cannot be decoded reaches the caller as the same exception type
    // as one that cannot be opened.
    throw std::runtime_error(e.what());
  }
}

}  // namespace

const std::vector<std::string> kButtons = {
    "Image1Top", "Image1Left", "Image1CenterTop", "Image1CenterBottom", "Image1Right", "Image1Bottom", "Image2Center",
    "Image3Top", "Image3Left", "Image3CenterTop", "Image3CenterBottom", "Image3Right", "Image3Bottom"};

ToolbarPictures::ToolbarPictures() {
  // The design table the pictures were cut along; the window must put each picture there.
  for (const artgen::Picture& p : artgen::Pictures) {
    // The background is stretched and the logo stays at its design position; the other pictures
    // move with the right edge.
    const bool followsRight = p.Kind != artgen::Role::Background && p.Kind != artgen::Role::Logo;
    FPlaces.push_back({std::string(p.Name), p.Bounds.Left, p.Bounds.Top, followsRight});
  }
  for (const Place& p : FPlaces) {
    FBitmaps.emplace(p.Name, ReadBmp(std::string(RELIEF_PICTURES_DIR "/") + p.Name + ".bmp"));
  }
}

const ToolbarPictures::Place& ToolbarPictures::Find(std::string_view picture) const {
  for (const Place& p : FPlaces) {
    if (p.Name == picture) return p;
  }
  throw std::out_of_range("no picture " + std::string(picture) + " on the toolbar");
}

const tk::TBitmap& ToolbarPictures::Picture(std::string_view picture) const {
  // Called only for its exception: an unknown name throws here, so the lookup below cannot yield
  // end(). The constructor stores a bitmap for every place, so a name that Find accepts has one.
  Find(picture);
  return FBitmaps.find(picture)->second;
}

tk::TRect ToolbarPictures::Bounds(std::string_view picture, int width) const {
  const Place& p = Find(picture);
  if (p.Name == kBackground) return {0, 0, width, kToolbarHeight};
  const tk::TBitmap& bitmap = Picture(picture);
  // Pictures tied to the right edge shift by the width gained over the design: at 500 they move
  // 500 - 392 = 108 pixels right. The size comes from the bitmap, not from the table.
  return tk::TRect::FromBounds(p.Left + (p.FollowsRight ? width - kDesignWidth : 0), p.Top, bitmap.Width(),
                               bitmap.Height());
}

tk::TPoint ToolbarPictures::Centre(std::string_view picture, int width) const {
  const tk::TRect r = Bounds(picture, width);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

const x11test::RgbImage& ToolbarPictures::Expected(int width, std::string_view lit) const {
  const auto key = std::make_pair(width, std::string(lit));
  if (auto found = FExpected.find(key); found != FExpected.end()) return found->second;

  x11test::RgbImage image{width, kToolbarHeight, {}};
  image.Pixels.resize(static_cast<std::size_t>(width) * kToolbarHeight);
  const tk::TBitmap& strip = Picture(kBackground);
  for (int y = 0; y < kToolbarHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      // Nearest-pixel scaling with integer division. For a strip 88 rows high, toolbar rows 0 and
      // 1 both take strip row 0, and row 88 takes 88 * 88 / 89 = 87, the last one.
      image.Pixels[static_cast<std::size_t>(y) * width + x] =
          strip.Pixel(x * strip.Width() / width, y * strip.Height() / kToolbarHeight);
    }
  }
  const std::string hidden(lit);  // a lit button's normal picture is hidden, its twin shows
  for (const Place& p : FPlaces) {
    // Skipping the lit button's picture uncovers what was painted there before it, so a twin must
    // come earlier in the table than its normal picture.
    if (p.Name == kBackground || (!hidden.empty() && p.Name == hidden)) continue;
    const tk::TBitmap& bitmap = Picture(p.Name);
    const tk::TRect r = Bounds(p.Name, width);
    for (int y = r.Top; y < std::min(r.Bottom, kToolbarHeight); ++y) {
      for (int x = r.Left; x < std::min(r.Right, width); ++x) {
        image.Pixels[static_cast<std::size_t>(y) * width + x] = bitmap.Pixel(x - r.Left, y - r.Top);
      }
    }
  }
  // References handed out earlier stay valid, because inserting into a std::map does not move its
  // existing elements.
  return FExpected.emplace(key, std::move(image)).first->second;
}

std::optional<std::pair<tk::TRect, std::string>> ToolbarPictures::FirstDifference(
    const x11test::RgbImage& shot, const x11test::RgbImage& expected) const {
  const tk::TRect toolbar{0, 0, expected.Width, kToolbarHeight};
  // Topmost first: a picture out of place shows first where it lies above its neighbours.
  for (auto p = FPlaces.rbegin(); p != FPlaces.rend(); ++p) {
    if (p->Name == kBackground) continue;
    const tk::TRect r = Bounds(p->Name, expected.Width).Intersect(toolbar);
    if (x11test::CompareRegion(shot, expected, r, 0).Mismatches != 0) return std::make_pair(r, p->Name);
  }
  // The pictures have already matched exactly, so although this compares the whole toolbar, a
  // mismatch found here lies in the background between them.
  if (x11test::CompareRegion(shot, expected, toolbar, kBackgroundTolerance).Mismatches != 0) {
    return std::make_pair(toolbar, std::string(kBackground));
  }
  return std::nullopt;
}

// The unlit state is tried first, then the buttons in the order of kButtons. An empty optional
// does not compare equal to "", so a caller testing for "" does not take an unrecognised toolbar
// for an unlit one.
std::optional<std::string> ToolbarPictures::LitButton(const x11test::RgbImage& shot) const {
  if (!FirstDifference(shot, Expected(shot.Width))) return "";
  for (const std::string& button : kButtons) {
    if (!FirstDifference(shot, Expected(shot.Width, button))) return button;
  }
  return std::nullopt;
}

::testing::AssertionResult ToolbarPictures::Shows(const x11test::RgbImage& shot, std::string_view lit,
                                                  std::string_view name) const {
  const x11test::RgbImage& expected = Expected(shot.Width, lit);
  const auto difference = FirstDifference(shot, expected);
  if (!difference) return ::testing::AssertionSuccess();
  const auto& [region, picture] = *difference;
  // Must be the tolerance FirstDifference used for this region; a looser one could let
  // RegionMatches pass what was just found to differ.
  const int tolerance = picture == kBackground ? kBackgroundTolerance : 0;
  return x11test::RegionMatches(shot, expected, region, tolerance, std::string(name) + "-" + picture);
}

}  // namespace e2e
