// SPDX-License-Identifier: MIT
#include "tools/artgen/Artwork.h"

#include <map>
#include <stdexcept>
#include <string>

#include "support/png/PngFile.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/DesktopIcon.h"
#include "tools/artgen/Files.h"
#include "tools/artgen/Gradient.h"
#include "tools/artgen/Icon.h"
#include "tools/artgen/PictureTable.h"
#include "tools/artgen/Toolbar.h"
#include "tools/artgen/ToolbarPreview.h"

namespace artgen {
namespace {

using PictureSet = std::map<std::string, tk::TBitmap, std::less<>>;

// Every picture cut from one normal and one lit rendering of the whole toolbar, so that
// neighbours and twins agree pixel for pixel wherever they meet.
PictureSet CutPictures() {
  // The plain canvas is only as wide as the strip and receives nothing but the gradient, so the
  // background picture holds nothing that PaintToolbar draws.
  Canvas normal(CanvasWidth, StripHeight);
  Canvas lit(CanvasWidth, StripHeight);
  Canvas plain(StripWidth, StripHeight);
  PaintToolbar(normal, Tone::Normal);
  PaintToolbar(lit, Tone::Lit);
  PaintToolbarGradient(plain);

  PictureSet set;
  for (const Picture& picture : Pictures) {
    // Active pictures come from the lit rendering, the background from the plain one, and all
    // other roles from the normal one.
    Canvas& source = picture.Kind == Role::Active ? lit : picture.Kind == Role::Background ? plain : normal;
    // The background ignores its table Bounds and takes the whole strip. For other roles, Bounds
    // must lie inside the canvas, or Cut throws.
    const Rect area = picture.Kind == Role::Background ? Rect{0, 0, StripWidth, StripHeight} : picture.Bounds;
    // With a duplicate name, emplace keeps the first picture and drops the later one.
    set.emplace(std::string(picture.Name), source.Cut(area));
  }
  return set;
}

}  // namespace

void GenerateArtwork(const ArtworkPaths& paths) {
  // All pictures are cut in memory first, so a bad area throws before any file is written.
  const PictureSet pictures = CutPictures();
  for (const auto& [name, image] : pictures) WriteFile(paths.Pictures / (name + ".bmp"), image.ToBmp());

  for (const int size : IconSizes) {
    WriteFile(paths.Icons / ("relief3d-" + std::to_string(size) + ".bmp"), RenderIcon(size).ToBmp());
  }
  for (const int size : DesktopIconSizes) {
    WriteFile(paths.Icons / ("relief3d-" + std::to_string(size) + ".png"), DesktopIconPng(size));
  }
  const std::string svg = DesktopIconSvg();
  WriteFile(paths.Icons / "relief3d.svg", {reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()});

  if (!paths.Preview.empty()) {
    // The explicit return type hands out a reference into `pictures` instead of a copy; the map
    // must therefore outlive `source`.
    const PictureSource source = [&](std::string_view name) -> const tk::TBitmap& {
      const auto found = pictures.find(name);
      if (found == pictures.end()) throw std::logic_error("no picture " + std::string(name));
      return found->second;
    };
    WritePng(PreviewSheet(source), paths.Preview);
  }
}

}  // namespace artgen
