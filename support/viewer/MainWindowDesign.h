// SPDX-License-Identifier: MIT
// The viewer's main window as its form description designs it: the title, the toolbar's height
// and pictures, and where the display panel lies. What a driver outside the program needs to
// find the window, put the pointer on a button, or know where a capture shows what.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Types.h"

namespace harness {

class MainWindowDesign {
 public:
  struct Picture {
    std::string Name;
    tk::TRect Bounds;           // at the design width, in the client area, as written
    bool FillsToolbar = false;  // Align = alClient: stretched over the whole toolbar
    bool FollowsRight = false;  // anchored right but not left: moves with the right edge
  };

  // Reads the description file. Throws tk::Exception for a damaged one and std::runtime_error
  // when it lacks the caption or the toolbar.
  explicit MainWindowDesign(const std::filesystem::path& formFile);

  const std::string& Title() const { return FTitle; }  // the Caption, as _NET_WM_NAME carries it
  int ToolbarHeight() const { return FToolbarHeight; }
  // The toolbar's pictures in creation order: later ones lie above earlier ones.
  const std::vector<Picture>& Pictures() const { return FPictures; }
  // Throws std::out_of_range for a name the toolbar lacks.
  const Picture& Find(std::string_view picture) const;

  // The picture's rectangle in a client area `clientWidth` wide, not cut to the toolbar.
  tk::TRect Bounds(std::string_view picture, int clientWidth) const;
  tk::TPoint Centre(std::string_view picture, int clientWidth) const;

  // The display panel fills the client below the toolbar; the drawing lies inside its
  // one-pixel sunken frame.
  tk::TRect DisplayPanel(tk::TSize client) const;
  tk::TRect Drawing(tk::TSize client) const;

 private:
  std::string FTitle;
  int FDesignWidth = 0;  // the client width the form was designed at
  int FToolbarHeight = 0;
  std::vector<Picture> FPictures;
};

// The real viewer's design, read from its form description on first use.
const MainWindowDesign& ViewerDesign();

tk::TPoint CentreOf(const tk::TRect& r);

}  // namespace harness
