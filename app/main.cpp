// SPDX-License-Identifier: MIT
// relief3d: a viewer of the relief map of Bulgaria.
#include "app/HeapThresholds.h"
#include "app/View3D.h"
#include "toolkit/Application.h"
#include "toolkit/Exception.h"

int main() {
  FixHeapThresholds();
  try {
    tk::Application->Initialize();
    tk::Application->CreateForm(Form3DView);
    tk::Application->Run();
  } catch (const tk::Exception& e) {
    tk::Application->ShowException(e);
  } catch (...) {
    // Anything that is not the toolkit's own is shown as an error box without text.
    tk::Application->ShowException(tk::Exception(""));
  }
  return 0;
}
