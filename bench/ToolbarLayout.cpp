// SPDX-License-Identifier: MIT
#include "bench/ToolbarLayout.h"

#include "toolkit/FormDescription.h"

ToolbarLayout::ToolbarLayout(const std::string& formFile) {
  const tk::TFormDescription form = tk::TFormDescription::ReadFile(formFile);
  FDesignWidth = form.DesignClientSize().Width;
  for (const tk::TFormObject* control : form.Controls()) {
    // A control anchored on both sides keeps its left edge, so it does not count as moving.
    const bool movesRight = (control->Anchors & tk::akRight) && !(control->Anchors & tk::akLeft);
    FPictures[control->Name] = {form.ClientBounds(control->Name), movesRight};
  }
}

tk::TRect ToolbarLayout::Picture(const std::string& name, int clientWidth) const {
  const Placed& p = FPictures.at(name);
  // A client 40 wider than designed moves a right-anchored picture 40 to the right, and a narrower
  // one moves it left.
  return p.MovesRight ? p.Bounds.Offset(clientWidth - FDesignWidth, 0) : p.Bounds;
}
