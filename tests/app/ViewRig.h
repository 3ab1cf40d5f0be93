// SPDX-License-Identifier: MIT
// The main window built on the headless backend with the GL stub recording every call: what
// the window's tests drive. The test executable's own ID_DATA decides which scene it loads.
#pragma once

#include <string>
#include <vector>

#include "app/View3D.h"
#include "support/glrecorder/GLSink.h"
#include "support/glrecorder/Recorder.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessBackend.h"

// Where the first line starting with `prefix` stands in a backend call log, or -1.
int FindInLog(const std::vector<std::string>& log, const std::string& prefix);

class ViewRig {
 public:
  ViewRig();  // builds the window (hidden), as the program's start does
  ~ViewRig();

  TForm3DView& View() { return *Form3DView; }
  int Frames() const { return Screen.SwapCount(Form3DView->DC()); }
  std::vector<std::string> CallsSince(std::size_t from) const { return Gl.Texts(from); }
  std::size_t CallCount() const { return Gl.Calls().size(); }
  void Process() { App.ProcessMessages(); }
  // Shows the window and lets the loop paint it; the frames drawn so far are then counted.
  void ShowWindow();
  // Where the point (x, y) of the control lies on the headless screen.
  tk::TPoint OnScreen(const tk::TControl& control, int x, int y);
  // The pointer onto the point of the control, delivered at once.
  void MoveTo(const tk::TControl& control, int x, int y, tk::TShiftState keys = 0);

  tk::TApplication App;
  tk::THeadlessBackend& Screen;
  glrec::Recorder Gl;
  glrec::ScopedSink Sink{&Gl};
};
