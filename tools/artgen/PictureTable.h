// SPDX-License-Identifier: MIT
#pragma once
// The toolbar's 36 pictures in creation (stacking) order: where each lies on the 392-pixel design
// toolbar, the size of its bitmap and its role. The generator cuts its pictures along this table
// and the tests check the files against it. The window is built from the form description
// (resources/TFORM3DVIEW.form); tests/artgen holds this table equal to it. The table stays here,
// not read from the form, because the drawing is designed around it (the pads' spheres in
// PadGeometry.h sit on these very places) and holds what the form has no word for: the roles and
// the background strip's own size.
#include <array>
#include <optional>
#include <string_view>

#include "tools/artgen/Rect.h"

namespace artgen {

enum class Role {
  Background,  // the gradient strip, stretched over the whole toolbar
  Logo,        // anchored to the left edge
  Decoration,  // pad pieces without a glyph
  Normal,      // a button's normal picture
  Active,      // a button's highlighted twin: same bounds, lies underneath
};

struct Picture {
  std::string_view Name;
  Rect Bounds;  // design position and bitmap size
  Role Kind;
};

inline constexpr int DesignWidth = 392;
inline constexpr int ToolbarHeight = 89;

// The background picture fills the toolbar; its bitmap is this narrow strip.
inline constexpr int StripWidth = 12;
inline constexpr int StripHeight = 88;

inline constexpr std::array<Picture, 36> Pictures{{
    {"ImageReliefToolbar", {0, 0, StripWidth, StripHeight}, Role::Background},
    {"Image1LeftActive", {114, 24, 40, 35}, Role::Active},
    {"Image1BottomActive", {154, 67, 36, 20}, Role::Active},
    {"Image1CenterBottomActive", {154, 45, 36, 23}, Role::Active},
    {"Image1RightActive", {190, 24, 36, 35}, Role::Active},
    {"Image1CenterTopActive", {154, 24, 36, 22}, Role::Active},
    {"Image1TopActive", {154, 1, 36, 23}, Role::Active},
    {"Image2CenterActive", {243, 0, 53, 88}, Role::Active},
    {"Image3CenterBottomActive", {333, 47, 31, 14}, Role::Active},
    {"Image3BottomActive", {333, 61, 31, 27}, Role::Active},
    {"Image3CenterTopActive", {333, 28, 31, 19}, Role::Active},
    {"Image3LeftActive", {298, 28, 35, 33}, Role::Active},
    {"Image3RightActive", {363, 28, 33, 33}, Role::Active},
    {"Image3TopActive", {333, 0, 31, 28}, Role::Active},
    {"Image3Top", {333, 0, 31, 28}, Role::Normal},
    {"Image3LeftTop", {298, 0, 35, 28}, Role::Decoration},
    {"Image3RightTop", {363, 0, 33, 28}, Role::Decoration},
    {"Image3Left", {298, 28, 35, 33}, Role::Normal},
    {"Image3Right", {363, 28, 33, 33}, Role::Normal},
    {"Image3CenterTop", {333, 28, 31, 19}, Role::Normal},
    {"Image3CenterBottom", {333, 47, 31, 14}, Role::Normal},
    {"Image3LeftBottom", {298, 61, 35, 27}, Role::Decoration},
    {"Image3Bottom", {333, 61, 31, 27}, Role::Normal},
    {"Image3RightBottom", {364, 61, 33, 27}, Role::Decoration},
    {"Image2Center", {243, 0, 53, 88}, Role::Normal},
    {"Image1TopLeft", {114, 1, 40, 23}, Role::Decoration},
    {"Image1Top", {154, 1, 36, 23}, Role::Normal},
    {"Image1TopRight", {190, 1, 36, 23}, Role::Decoration},
    {"Image1Left", {114, 24, 40, 35}, Role::Normal},
    {"Image1CenterTop", {154, 24, 36, 22}, Role::Normal},
    {"Image1Right", {190, 24, 36, 35}, Role::Normal},
    {"Image1CenterBottom", {154, 45, 36, 23}, Role::Normal},
    {"Image1BottomLeft", {114, 57, 40, 30}, Role::Decoration},
    {"Image1Bottom", {154, 67, 36, 20}, Role::Normal},
    {"Image1BottomRight", {190, 57, 36, 30}, Role::Decoration},
    {"ImageLogo", {8, 0, 95, 88}, Role::Logo},
}};

// The picture of that name, if the toolbar has one.
constexpr std::optional<Picture> FindPicture(std::string_view name) {
  for (const Picture& picture : Pictures)
    if (picture.Name == name) return picture;
  return std::nullopt;
}

// The suffix that names a button's highlighted twin.
inline constexpr std::string_view ActiveSuffix = "Active";

// The controls, numbered as in the pictures' names ("Image1...").
inline constexpr int RotationPad = 1;
inline constexpr int ResetPad = 2;
inline constexpr int PanZoomPad = 3;

// The control a picture belongs to, by the digit after "Image"; 0 for the background and the logo.
constexpr int PadOf(const Picture& picture) {
  const std::string_view prefix = "Image";
  if (picture.Name.size() <= prefix.size()) return 0;
  const char digit = picture.Name[prefix.size()];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace artgen
