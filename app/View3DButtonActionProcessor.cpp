// SPDX-License-Identifier: MIT
#include "app/View3DButtonActionProcessor.h"

#include "app/NavigationActions.h"
#include "app/View3D.h"

// Splits an id into pad group and index for the view's ApplyAction: 31 becomes group 30, index 1.
int View3DButtonActionProcessor::ProcessAction(int id) {
  for (const int group : {kRotateGroup, kResetGroup, kMoveGroup}) {
    if (id >= group && id < group + kGroupSize) FView->ApplyAction(group, id - group);
  }
  return 0;
}
