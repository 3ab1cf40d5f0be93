// SPDX-License-Identifier: MIT
// Turns the toolbar's action ids into view changes of the main window: the id's group (10
// rotate, 20 reset, 30 pan and zoom) and its position in the pad.
#pragma once

#include "controls/IButtonActionProcessor.h"

class TForm3DView;

class View3DButtonActionProcessor : public IButtonActionProcessor {
 public:
  explicit View3DButtonActionProcessor(TForm3DView* view) : FView(view) {}
  // Ids outside 10-15, 20-25 and 30-35 do nothing at all, not even a redraw. Always 0.
  int ProcessAction(int id) override;

 private:
  TForm3DView* FView;  // not owned
};
