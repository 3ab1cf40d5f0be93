// SPDX-License-Identifier: MIT
#include "ToolkitTest.h"

namespace toolkit_test {

tk::TForm& ToolkitTest::NewForm(int clientWidth, int clientHeight) {
  auto* form = new tk::TForm(&App);
  form->SetName("Form");
  // SetBounds takes the outer size, so the frame's width and height are added to leave the client
  // area exactly as large as asked.
  form->SetBounds(0, 0, clientWidth + tk::kFrameWidth, clientHeight + tk::kFrameHeight);
  return *form;
}

void ToolkitTest::ShowAndPaint(tk::TForm& form) {
  form.Show();
  App.ProcessMessages();
}

tk::TImage& ToolkitTest::AddPicture(tk::TWinControl& parent, const char* name, tk::TRect bounds, tk::TColor colour) {
  tk::TImage& image = Add<tk::TImage>(parent, name, bounds);
  image.SetStretch(true);
  // A single pixel is enough: stretching spreads it over the whole bounds, so any point of the
  // picture shows the one colour.
  image.SetPicture(tk::TBitmap(1, 1, colour));
  return image;
}

// Adds the window's place on the screen, the control's place in its form and the given point. For
// a control at (10, 10) directly on the form, point (6, 5) lies (16, 15) from the window's origin.
// The topmost parent must be a windowed control, as its handle is what locates the window.
tk::TPoint ToolkitTest::OnScreen(tk::TControl& control, int x, int y) {
  tk::TControl* root = &control;
  while (root->Parent()) root = root->Parent();
  const tk::TPoint window = Screen.ScreenOrigin(dynamic_cast<tk::TWinControl*>(root)->Handle());
  const tk::TPoint origin = control.FormOrigin();
  return {window.X + origin.X + x, window.Y + origin.Y + y};
}

void ToolkitTest::MoveTo(tk::TControl& control, int x, int y) {
  Screen.MovePointer(OnScreen(control, x, y));
  App.ProcessMessages();
}

// Reads what is already composed and runs no messages, so let the loop paint pending changes
// before calling this.
tk::TColor ToolkitTest::ScreenPixel(tk::TControl& control, int x, int y) {
  const tk::TPoint p = OnScreen(control, x, y);
  return Screen.Screen().Pixel(p.X, p.Y);
}

// Replaces these four handlers of the control. They point at this log, so it must outlive the
// events it receives. One log may serve several controls, since each entry carries the sender's
// name.
void EventLog::Attach(tk::TControl& control) {
  control.OnMouseMove = tk::TMouseMoveEvent(this, &EventLog::Move);
  control.OnMouseDown = tk::TMouseEvent(this, &EventLog::Down);
  control.OnMouseUp = tk::TMouseEvent(this, &EventLog::Up);
  control.OnClick = tk::TNotifyEvent(this, &EventLog::Click);
}

std::vector<std::string> EventLog::Take() { return std::exchange(FEvents, {}); }

namespace {

std::string NameOf(tk::TObject* sender) { return dynamic_cast<tk::TComponent*>(sender)->Name(); }

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

void EventLog::Move(tk::TObject* sender, tk::TShiftState, int x, int y) {
  FEvents.push_back("move " + NameOf(sender) + " " + At(x, y));
}

void EventLog::Down(tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x, int y) {
  Button("down", sender, button, shift, x, y);
}

void EventLog::Up(tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x, int y) {
  Button("up", sender, button, shift, x, y);
}

void EventLog::Button(const char* what, tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x,
                      int y) {
  // Any button other than left and right is logged as "middle".
  const char* name = button == tk::mbLeft ? "left" : button == tk::mbRight ? "right" : "middle";
  FEvents.push_back(std::string(what) + " " + NameOf(sender) + " " + name + " " + At(x, y) +
                    ((shift & tk::ssDouble) ? " double" : ""));
}

void EventLog::Click(tk::TObject* sender) { FEvents.push_back("click " + NameOf(sender)); }

}  // namespace toolkit_test
