// SPDX-License-Identifier: MIT
// relief-bench-trace FILE: records the GL calls of one TForm3DView::LoadScene (the one a second
// load makes, replacing the layers of the first) on the GL stub and writes them to FILE, for
// the load benchmark's reference, which issues the same calls on the real driver.
#include <exception>
#include <iostream>

#include "app/View3D.h"
#include "bench/GLTrace.h"
#include "support/glrecorder/GLSink.h"
#include "support/glrecorder/Recorder.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessBackend.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: relief-bench-trace FILE\n";
    return 2;
  }
  try {
    tk::TApplication app;
    tk::InstallHeadlessBackend(app);
    glrec::Recorder recorder;
    glrec::ScopedSink sink(&recorder);
    app.CreateForm(Form3DView);
    if (Form3DView->Layers().Count() == 0) throw std::runtime_error("the window loaded no layers: no ID_DATA?");
    recorder.Clear();
    Form3DView->LoadScene();
    WriteTrace(argv[1], {Form3DView->TerrainList(), recorder.Calls()});
  } catch (const std::exception& e) {
    std::cerr << "relief-bench-trace: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
