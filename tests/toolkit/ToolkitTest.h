// SPDX-License-Identifier: MIT
// What the toolkit's tests share: a fresh application on a fresh headless screen per test, forms
// and pictures made in a line, and a log of the mouse events that controls receive.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace toolkit_test {

class ToolkitTest : public ::testing::Test {
 protected:
  tk::TApplication App;
  tk::THeadlessBackend& Screen = tk::InstallHeadlessBackend(App);

  // A form of the application at outer position (0, 0) with this client size; not shown.
  tk::TForm& NewForm(int clientWidth, int clientHeight);
  // Shows the form and lets the loop paint it.
  void ShowAndPaint(tk::TForm& form);

  // A control of class T on `parent` (owned by the parent's form), named and placed.
  template <class T>
  T& Add(tk::TWinControl& parent, const char* name, tk::TRect bounds);
  // A picture of one colour.
  tk::TImage& AddPicture(tk::TWinControl& parent, const char* name, tk::TRect bounds, tk::TColor colour);

  tk::TPoint OnScreen(tk::TControl& control, int x, int y);     // from the control's coordinates
  void MoveTo(tk::TControl& control, int x, int y);             // the pointer, then deliver
  tk::TColor ScreenPixel(tk::TControl& control, int x, int y);  // of the composed screen
};

template <class T>
T& ToolkitTest::Add(tk::TWinControl& parent, const char* name, tk::TRect bounds) {
  tk::TComponent* owner = &parent;
  while (owner->Owner() && !dynamic_cast<tk::TForm*>(owner)) owner = owner->Owner();
  auto* control = new T(owner);
  control->SetName(name);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  control->SetParent(&parent);
  return *control;
}

// Records mouse events as text: "move A 3,4", "down A left 3,4", "down A left 3,4 double",
// "up A right 3,4", "click A".
class EventLog {
 public:
  void Attach(tk::TControl& control);
  std::vector<std::string> Take();  // what was recorded, and forgets it

 private:
  void Move(tk::TObject* sender, tk::TShiftState shift, int x, int y);
  void Down(tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x, int y);
  void Up(tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x, int y);
  void Click(tk::TObject* sender);
  void Button(const char* what, tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x, int y);

  std::vector<std::string> FEvents;
};

}  // namespace toolkit_test
