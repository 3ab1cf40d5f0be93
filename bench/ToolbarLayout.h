// SPDX-License-Identifier: MIT
// Where the main window's pictures lie, read from its form description: what a driver outside
// the program needs to put the pointer on a button.
#pragma once

#include <map>
#include <string>

#include "toolkit/Types.h"

class ToolbarLayout {
 public:
  // Reads the description file; throws tk::Exception for a damaged one.
  explicit ToolbarLayout(const std::string& formFile);

  // The named picture's rectangle in the form's client area when the client is `clientWidth`
  // wide. Pictures anchored right but not left move with the right edge. Throws
  // std::out_of_range for a name the description lacks.
  tk::TRect Picture(const std::string& name, int clientWidth) const;

 private:
  struct Placed {
    tk::TRect Bounds;  // at the design width, in client coordinates
    bool MovesRight = false;
  };
  std::map<std::string, Placed> FPictures;
  int FDesignWidth = 0;  // the client width the form was designed at
};
