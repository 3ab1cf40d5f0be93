// SPDX-License-Identifier: MIT
#include "tests/controls/ToolbarRig.h"

using namespace tk;

// The id is logged before any time passes. With CostMs above zero the clock then moves inside the
// call, so the action is still running while later ticks fall due.
int RecordingProcessor::ProcessAction(int id) {
  FLog.push_back(id);
  if (Clock && CostMs > 0) Clock->Advance(CostMs);
  return 0;
}

namespace {

// Gives each picture the same 20 by 16 size, so a normal picture and its twin at the same position
// cover each other exactly.
TImage* Picture(TComponent* owner, TWinControl* parent, int left, int top, TColor colour) {
  auto* image = new TImage(owner);
  image->SetParent(parent);
  image->SetAutoSize(true);
  image->SetPicture(TBitmap(20, 16, colour));
  image->SetBounds(left, top, 20, 16);
  return image;
}

}  // namespace

TToolbarForm::TToolbarForm(TComponent* owner) : TForm(owner) {
  SetBounds(0, 0, 200, 100);
  Toolbar = new TPanel(this);
  Toolbar->SetParent(this);
  Toolbar->SetBevelOuter(bvNone);
  Toolbar->SetBounds(0, 0, 192, 50);
  Toolbar->SetAlign(alTop);
  Decoration = Picture(this, Toolbar, 0, 0, 0x808080);
  ClickActive = Picture(this, Toolbar, 30, 10, 0xFFB000);
  RepeatActive = Picture(this, Toolbar, 60, 10, 0xFFB000);
  NeighbourActive = Picture(this, Toolbar, 80, 10, 0xFFB000);  // touches Repeat's right edge
  Click = Picture(this, Toolbar, 30, 10, 0x4060FF);
  Repeat = Picture(this, Toolbar, 60, 10, 0x4060FF);
  Neighbour = Picture(this, Toolbar, 80, 10, 0x4060FF);
}

// Screen is built from App, so App has to stay declared before it in the class. Without a
// processor the manager is handed null, and Processor stays null.
ToolbarRig::ToolbarRig(bool withProcessor) : Screen(InstallHeadlessBackend(App)) {
  App.CreateForm(Form);
  if (withProcessor) Processor = new RecordingProcessor(Actions, ProcessorsDestroyed);
  Manager = std::make_unique<ButtonManager>(Processor);
  Manager->AddButton(Form->Click, Form->ClickActive, kClickId, false);
  Manager->AddButton(Form->Repeat, Form->RepeatActive, kRepeatId, true);
  Manager->AddButton(Form->Neighbour, Form->NeighbourActive, kNeighbourId, true);
  if (Processor) Processor->Clock = &Screen;
  Form->Show();
  // Starts with the pointer on the decoration, so each test begins with no button lit.
  MoveOff();
}

ToolbarRig::~ToolbarRig() {
  // The manager must go before the pictures whose handlers point at it.
  Manager.reset();
}

// Adds the picture's place to get toolbar coordinates: (5, 5) on Click, which sits at 30,10,
// becomes 35,15. Offsets outside the picture are allowed, and x = 20 on Repeat is the neighbour's
// first column.
void ToolbarRig::MoveTo(const TImage* picture, int x, int y) {
  Screen.MovePointerTo(Form->Toolbar->Handle(), picture->Left() + x, picture->Top() + y);
  Process();
}

void ToolbarRig::MoveOff() { MoveTo(Form->Decoration, 5, 5); }

void ToolbarRig::Press(TMouseButton button) {
  Screen.Press(button);
  Process();
}

void ToolbarRig::Release(TMouseButton button) {
  Screen.Release(button);
  Process();
}

// An action with a cost moves the clock too, so more than ms can pass: with CostMs at 100,
// Wait(30) on a pressed repeat button ends at 130 ms.
void ToolbarRig::Wait(int ms) {
  // A millisecond at a time, as a real clock passes: every tick that falls due runs.
  for (int i = 0; i < ms; ++i) {
    Screen.Advance(1);
    Process();
  }
}

void ToolbarRig::Process() { App.ProcessMessages(); }
