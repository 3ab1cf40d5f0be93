// SPDX-License-Identifier: MIT
#include "controls/View3DButtonActionProcessor.h"

#include "app/View3D.h"

// Splits an id into its group and an offset from 0 to 5: 23 becomes ApplyAction(20, 3); other ids
// do nothing.
int View3DButtonActionProcessor::ProcessAction(int id) {
  if (id >= 10 && id <= 15) {
    FView->ApplyAction(10, id - 10);
  } else if (id >= 20 && id <= 25) {
    FView->ApplyAction(20, id - 20);
  } else if (id >= 30 && id <= 35) {
    FView->ApplyAction(30, id - 30);
  }
  return 0;
}
