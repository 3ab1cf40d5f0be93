// SPDX-License-Identifier: MIT
// The toolbar as the form lays it out, rebuilt from the picture files: where each picture
// lies for a given client width, and what the whole toolbar must look like with none or one of
// its buttons lit. Tests compare screenshots with it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/x11test/Screenshot.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace e2e {

// The thirteen buttons by their normal picture; the highlighted twin adds "Active".
extern const std::vector<std::string> kButtons;

class ToolbarPictures {
 public:
  ToolbarPictures();  // reads every picture file; throws std::runtime_error naming one it cannot

  // In client coordinates, at a client `width`: the picture's place, not cut to the toolbar.
  tk::TRect Bounds(std::string_view picture, int width) const;
  tk::TPoint Centre(std::string_view picture, int width) const;

  // The toolbar, `width` x 89, with the button `lit` (a normal picture's name; "" for none)
  // showing its highlighted twin.
  const x11test::RgbImage& Expected(int width, std::string_view lit = "") const;

  // Which button a screenshot shows lit: "" for none, nothing when it matches no state with at
  // most one button lit (two lit, a misplaced or missing picture).
  std::optional<std::string> LitButton(const x11test::RgbImage& shot) const;

  // Every picture exactly as expected and the stretched background within a small tolerance.
  ::testing::AssertionResult Shows(const x11test::RgbImage& shot, std::string_view lit, std::string_view name) const;

 private:
  struct Place {
    std::string Name;
    int Left, Top;
    bool FollowsRight;  // anchored to the toolbar's right edge
  };
  const Place& Find(std::string_view picture) const;
  const tk::TBitmap& Picture(std::string_view picture) const;
  // The first picture (or the background) that differs, with how it differs; nothing when all agree.
  std::optional<std::pair<tk::TRect, std::string>> FirstDifference(const x11test::RgbImage& shot,
                                                                   const x11test::RgbImage& expected) const;

  std::vector<Place> FPlaces;  // creation order: later ones lie above earlier ones
  std::map<std::string, tk::TBitmap, std::less<>> FBitmaps;
  mutable std::map<std::pair<int, std::string>, x11test::RgbImage> FExpected;
};

}  // namespace e2e
