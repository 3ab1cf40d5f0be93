// SPDX-License-Identifier: MIT
#include "support/viewer/ToolbarPictures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/x11test/ImageCompare.h"
#include "toolkit/Canvas.h"
#include "toolkit/Exception.h"

namespace harness {

namespace {

// The background strip is stretched over the toolbar; how its rows are spread over the one extra
// row is the toolkit's affair, and neighbouring rows of the gradient differ by a level or two.
constexpr int kBackgroundTolerance = 3;
constexpr std::string_view kActiveSuffix = "Active";

// Turns the toolkit's decoding error into std::runtime_error, so a missing file and a damaged one
// reach the caller as the same type.
tk::TBitmap ReadBmp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  try {
    return tk::TBitmap::FromBmp(bytes, path);
  } catch (const tk::Exception& e) {
    throw std::runtime_error(e.what());
  }
}

}  // namespace

ToolbarPictures::ToolbarPictures(const MainWindowDesign& design) : FDesign(design) {
  for (const MainWindowDesign::Picture& p : FDesign.Pictures()) {
    if (p.FillsToolbar) FBackground = p.Name;
    const std::string twin = p.Name + std::string(kActiveSuffix);
    const auto& all = FDesign.Pictures();
    // A picture "Zoom" is a button when the design also has "ZoomActive". The twin itself is not
    // listed, unless it had a twin of its own.
    if (std::any_of(all.begin(), all.end(), [&](const auto& other) { return other.Name == twin; })) {
      FButtons.push_back(p.Name);
    }
    FBitmaps.emplace(p.Name, ReadBmp(std::string(RELIEF_PICTURES_DIR "/") + p.Name + ".bmp"));
  }
}

const tk::TBitmap& ToolbarPictures::Picture(std::string_view picture) const {
  // Called for its exception: an unknown name ends here with std::out_of_range. The constructor
  // loaded a bitmap for each picture of the design, so the lookup below finds one for a name that
  // passes.
  FDesign.Find(picture);
  return FBitmaps.find(picture)->second;
}

tk::TRect ToolbarPictures::Bounds(std::string_view picture, int width) const {
  const tk::TRect design = FDesign.Bounds(picture, width);
  if (picture == FBackground) return design;
  // Each picture takes its bitmap's size (AutoSize).
  const tk::TBitmap& bitmap = Picture(picture);
  // Only the left and top edges come from the design; the size written in the form is ignored.
  return tk::TRect::FromBounds(design.Left, design.Top, bitmap.Width(), bitmap.Height());
}

tk::TPoint ToolbarPictures::Centre(std::string_view picture, int width) const {
  return CentreOf(Bounds(picture, width));
}

const tk::TBitmap& ToolbarPictures::Expected(int width, std::string_view lit) const {
  // Width and lit button together determine the image, so a pair is composed once and then reused
  // by repeated comparisons.
  const auto key = std::make_pair(width, std::string(lit));
  if (auto found = FExpected.find(key); found != FExpected.end()) return found->second;

  const int height = FDesign.ToolbarHeight();
  tk::TBitmap image(width, height);
  const tk::TBitmap& strip = Picture(FBackground);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Nearest-pixel stretching by integer division: for a strip 10 wide on a toolbar 400 wide, x
      // = 399 reads column 3990 / 400 = 9, the last one.
      image.SetPixel(x, y, strip.Pixel(x * strip.Width() / width, y * strip.Height() / height));
    }
  }
  tk::TCanvas canvas(image, {0, 0}, {0, 0, width, height});
  const std::string hidden(lit);  // a lit button's normal picture is hidden, its twin shows
  // Drawing in creation order puts a normal picture over its twin, which lies underneath. Leaving
  // out the lit button's normal picture is what uncovers the highlighted one.
  for (const MainWindowDesign::Picture& p : FDesign.Pictures()) {
    if (p.Name == FBackground || (!hidden.empty() && p.Name == hidden)) continue;
    const tk::TRect r = Bounds(p.Name, width);
    canvas.Draw(r.Left, r.Top, Picture(p.Name));
  }
  // A std::map does not move its elements on insertion, so references returned earlier stay valid
  // as other widths and states are added.
  return FExpected.emplace(key, std::move(image)).first->second;
}

std::optional<std::pair<tk::TRect, std::string>> ToolbarPictures::FirstDifference(const tk::TBitmap& shot,
                                                                                  const tk::TBitmap& expected) const {
  const tk::TRect toolbar{0, 0, expected.Width(), FDesign.ToolbarHeight()};
  // Topmost first: a picture out of place shows first where it lies above its neighbours.
  const auto& pictures = FDesign.Pictures();
  for (auto p = pictures.rbegin(); p != pictures.rend(); ++p) {
    if (p->Name == FBackground) continue;
    // Cut to the toolbar because `expected` has no rows below it and a picture may reach past its
    // edge.
    const tk::TRect r = Bounds(p->Name, expected.Width()).Intersect(toolbar);
    if (x11test::CompareRegion(shot, expected, r, 0).Mismatches != 0) return std::make_pair(r, p->Name);
  }
  // The background is judged last, over the whole toolbar. The pictures have matched exactly by
  // then, so the tolerance does not hide a difference in them.
  if (x11test::CompareRegion(shot, expected, toolbar, kBackgroundTolerance).Mismatches != 0) {
    return std::make_pair(toolbar, FBackground);
  }
  return std::nullopt;
}

std::optional<std::string> ToolbarPictures::LitButton(const tk::TBitmap& shot) const {
  // The unlit state is tried first, then each button in creation order. An engaged "" and an empty
  // optional are different answers here.
  if (!FirstDifference(shot, Expected(shot.Width()))) return "";
  for (const std::string& button : FButtons) {
    if (!FirstDifference(shot, Expected(shot.Width(), button))) return button;
  }
  return std::nullopt;
}

::testing::AssertionResult ToolbarPictures::Shows(const tk::TBitmap& shot, std::string_view lit,
                                                  std::string_view name) const {
  const tk::TBitmap& expected = Expected(shot.Width(), lit);
  const auto difference = FirstDifference(shot, expected);
  if (!difference) return ::testing::AssertionSuccess();
  const auto& [region, picture] = *difference;
  // Has to be the tolerance FirstDifference applied to the same region; a looser one could let
  // RegionMatches accept the difference just found.
  const int tolerance = picture == FBackground ? kBackgroundTolerance : 0;
  return x11test::RegionMatches(shot, expected, region, tolerance, std::string(name) + "-" + picture);
}

}  // namespace harness
