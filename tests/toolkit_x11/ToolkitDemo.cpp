// SPDX-License-Identifier: MIT
// x11_toolkit_demo: a small form on the X11 backend for the end-to-end test of the toolkit: a
// panel holding two overlapping pictures, and a GL panel below it cleared to one colour. The
// pictures report their mouse events on standard output, one line each:
//   down <picture> <x> <y> | up <picture> <x> <y> | click <picture> | drag <picture> <x> <y>
// and "run ended" follows when Application->Run returns.
#include <GL/gl.h>

#include <cstdio>

#include "app/PixelFormatRequest.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/GLContext.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

namespace {

// Builds a form whose toolbar pictures print their mouse events and whose lower panel is cleared
// through OpenGL. The form's constructor lays out the controls, then sets up the GL context on the
// finished panel. From then on the application loop drives everything: painting the GL panel calls
// back into the form's DrawFrame, and mouse events reach the Picture handlers, which write a line
// and flush it.
constexpr const char* kCaption =
    "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB1\xD0\xB0: \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8 "
    "\xD0\xB8 GL";

class TDemoForm;

// Draws nothing itself: its form clears it with GL.
class TGLPanel : public tk::TPanel {
 public:
  TGLPanel(tk::TComponent* owner, TDemoForm* form) : tk::TPanel(owner), FForm(form) {}

 protected:
  void Paint() override;

 private:
  TDemoForm* FForm;
};

class TDemoForm : public tk::TForm {
 public:
  explicit TDemoForm(tk::TComponent* owner);
  ~TDemoForm() override;
  void DrawFrame();

 private:
  tk::TImage* AddPicture(const char* name, tk::TRect bounds, tk::TColor colour);
  void PictureDown(tk::TObject* sender, tk::TMouseButton, tk::TShiftState, int x, int y);
  void PictureUp(tk::TObject* sender, tk::TMouseButton, tk::TShiftState, int x, int y);
  void PictureMove(tk::TObject* sender, tk::TShiftState shift, int x, int y);
  void PictureClick(tk::TObject* sender);

  tk::TPanel* FToolbar = nullptr;
  TGLPanel* FGLPanel = nullptr;
  // Both stay 0 until the constructor has obtained them, and the destructor skips whichever is 0.
  tk::TDCHandle FDC = 0;
  tk::TRCHandle FRC = 0;
};

// Defined after TDemoForm because the call needs the complete class.
void TGLPanel::Paint() {
  if (FForm) FForm->DrawFrame();
}

// The cast is unchecked, so the sender must be a TComponent. The handlers are attached only to
// TImage objects.
const char* NameOf(tk::TObject* sender) { return static_cast<tk::TComponent*>(sender)->Name().c_str(); }

TDemoForm::TDemoForm(tk::TComponent* owner) : tk::TForm(owner) {
  SetCaption(kCaption);
  SetClientSize(320, 240);
  SetPosition(tk::poDesktopCenter);

  FToolbar = new tk::TPanel(this);
  FToolbar->SetParent(this);
  FToolbar->SetBevelOuter(tk::bvNone);
  FToolbar->SetHeight(100);
  FToolbar->SetAlign(tk::alTop);
  // Back covers columns 20 to 119 and Front 80 to 179, so they share 80 to 119 in rows 40 to 79.
  // Front is created second and lies on top there.
  AddPicture("Back", tk::TRect::FromBounds(20, 20, 100, 60), 0xE03030);
  AddPicture("Front", tk::TRect::FromBounds(80, 40, 100, 50), 0x30C040);

  FGLPanel = new TGLPanel(this, this);
  FGLPanel->SetParent(this);
  FGLPanel->SetBevelOuter(tk::bvNone);
  // Takes what the toolbar leaves: 320 by 140 of the 240 rows.
  FGLPanel->SetAlign(tk::alClient);

  const tk::TPixelFormatDescriptor request = ViewerPixelFormat();
  // The order is fixed: the pixel format has to be set on the DC before a context is created from
  // it, and the context must exist before it can be made current.
  FDC = tk::GetDC(*FGLPanel);
  tk::SetPixelFormat(FDC, tk::ChoosePixelFormat(FDC, request), request);
  FRC = tk::CreateContext(FDC);
  tk::MakeCurrent(FDC, FRC);
}

// Undoes the setup in reverse: the context is released from use before it is deleted, and the DC
// goes last. ReleaseDC still needs the panel, which this body can use as it runs before the base
// class's destructor.
TDemoForm::~TDemoForm() {
  tk::MakeCurrent(0, 0);
  if (FRC) tk::DeleteContext(FRC);
  if (FDC) tk::ReleaseDC(*FGLPanel, FDC);
}

// The form owns the picture but the toolbar is its parent, so the bounds count from the toolbar's
// corner. The bitmap has the same size as the bounds and needs no scaling.
tk::TImage* TDemoForm::AddPicture(const char* name, tk::TRect bounds, tk::TColor colour) {
  auto* picture = new tk::TImage(this);
  picture->SetName(name);
  picture->SetParent(FToolbar);
  picture->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  picture->SetPicture(tk::TBitmap(bounds.Width(), bounds.Height(), colour));
  picture->OnMouseDown = tk::TMouseEvent(this, &TDemoForm::PictureDown);
  picture->OnMouseUp = tk::TMouseEvent(this, &TDemoForm::PictureUp);
  picture->OnMouseMove = tk::TMouseMoveEvent(this, &TDemoForm::PictureMove);
  picture->OnClick = tk::TNotifyEvent(this, &TDemoForm::PictureClick);
  return picture;
}

// Draws into the context the constructor made current and does not select it again, so another
// context made current in between would receive the drawing.
void TDemoForm::DrawFrame() {
  glViewport(0, 0, FGLPanel->Width(), FGLPanel->Height());
  // In 8-bit channels this is 51, 153, 204, or 0x3399CC.
  glClearColor(0.2f, 0.6f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  tk::SwapBuffers(FDC);
}

void TDemoForm::PictureDown(tk::TObject* sender, tk::TMouseButton, tk::TShiftState, int x, int y) {
  std::printf("down %s %d %d\n", NameOf(sender), x, y);
  // Standard output is fully buffered when it goes to a pipe. Without the flush a program waiting
  // for the line would not see it until the buffer filled or the demo ended.
  std::fflush(stdout);
}

void TDemoForm::PictureUp(tk::TObject* sender, tk::TMouseButton, tk::TShiftState, int x, int y) {
  std::printf("up %s %d %d\n", NameOf(sender), x, y);
  std::fflush(stdout);
}

// Coordinates are relative to the picture and turn negative once a drag passes its left or top
// edge.
void TDemoForm::PictureMove(tk::TObject* sender, tk::TShiftState shift, int x, int y) {
  if (!(shift & tk::ssLeft)) return;  // only while dragging, to keep the output short
  std::printf("drag %s %d %d\n", NameOf(sender), x, y);
  std::fflush(stdout);
}

void TDemoForm::PictureClick(tk::TObject* sender) {
  std::printf("click %s\n", NameOf(sender));
  std::fflush(stdout);
}

// The pointer's type tells CreateForm which form class to make.
TDemoForm* DemoForm = nullptr;

}  // namespace

int main() {
  try {
    tk::Application->Initialize();
    tk::Application->CreateForm(DemoForm);
    tk::Application->Run();
  } catch (const tk::Exception& e) {
    tk::Application->ShowException(e);
  }
  std::printf("run ended\n");
  std::fflush(stdout);
  return 0;
}
