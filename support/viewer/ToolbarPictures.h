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

#include "support/viewer/MainWindowDesign.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace harness {

class ToolbarPictures {
 public:
  // Reads every picture file of the design's toolbar; throws std::runtime_error naming one it
  // cannot. Keeps a reference to `design`.
  explicit ToolbarPictures(const MainWindowDesign& design = ViewerDesign());

  // The buttons by their normal picture, in creation order: the pictures that have a
  // highlighted twin, named like them with "Active" added, lying underneath.
  const std::vector<std::string>& Buttons() const { return FButtons; }

  // In client coordinates, at a client `width`: the picture's place, not cut to the toolbar.
  tk::TRect Bounds(std::string_view picture, int width) const;
  tk::TPoint Centre(std::string_view picture, int width) const;

  // The toolbar, `width` x its height, with the button `lit` (a normal picture's name; "" for
  // none) showing its highlighted twin.
  const tk::TBitmap& Expected(int width, std::string_view lit = "") const;

  // Which button a screenshot shows lit: "" for none, nothing when it matches no state with at
  // most one button lit (two lit, a misplaced or missing picture).
  std::optional<std::string> LitButton(const tk::TBitmap& shot) const;

  // Every picture exactly as expected and the stretched background within a small tolerance.
  ::testing::AssertionResult Shows(const tk::TBitmap& shot, std::string_view lit, std::string_view name) const;

 private:
  const tk::TBitmap& Picture(std::string_view picture) const;
  // The first picture (or the background) that differs, with how it differs; nothing when all agree.
  std::optional<std::pair<tk::TRect, std::string>> FirstDifference(const tk::TBitmap& shot,
                                                                   const tk::TBitmap& expected) const;

  const MainWindowDesign& FDesign;
  std::string FBackground;  // the picture stretched over the toolbar
  std::vector<std::string> FButtons;
  std::map<std::string, tk::TBitmap, std::less<>> FBitmaps;
  mutable std::map<std::pair<int, std::string>, tk::TBitmap> FExpected;
};

}  // namespace harness
