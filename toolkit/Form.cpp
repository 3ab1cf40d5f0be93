// SPDX-License-Identifier: MIT
#include "toolkit/Form.h"

#include <algorithm>
#include <vector>

#include "toolkit/Application.h"

namespace tk {

// Runs top-level windows whose stored size is the outer one, converting to client size where the
// backend is concerned. Sizes from the program and from the window manager both pass through
// Constrain and ApplyBounds, and OnResize follows only a real change with alignment enabled.
// Caption and limits can be set before the native window exists; HandleCreated sends them once it
// does. The first show positions the form, creates the handles, maps it, then realigns and raises
// OnResize.
TForm::TForm(TComponent* owner) : TWinControl(owner) {
  TControl::SetVisible(false);  // a form appears when it is shown
}

TForm::~TForm() { DestroyComponents(); }

void TForm::SetCaption(std::string utf8) {
  FCaption = std::move(utf8);
  if (HandleAllocated()) Application->Backend().SetWindowTitle(Handle(), FCaption);
}

// The maximum is applied after the minimum, so it wins if they conflict: minimum 300 with maximum
// 200 gives 200.
TSize TForm::Constrain(int width, int height) const {
  const TSizeConstraints& c = FConstraints;
  if (c.MinWidth > 0) width = std::max(width, c.MinWidth);
  if (c.MaxWidth > 0) width = std::min(width, c.MaxWidth);
  if (c.MinHeight > 0) height = std::max(height, c.MinHeight);
  if (c.MaxHeight > 0) height = std::min(height, c.MaxHeight);
  return {width, height};
}

void TForm::SetBounds(int left, int top, int width, int height) {
  const TSize size = Constrain(width, height);
  if (ApplyBounds(left, top, size.Width, size.Height, true) && !AlignDisabled()) OnResize(this);
}

void TForm::WindowResized(int clientWidth, int clientHeight) {
  const TSize reported{clientWidth + kFrameWidth, clientHeight + kFrameHeight};
  const TSize size = Constrain(reported.Width, reported.Height);
  // Only a size outside the limits goes back to the backend: echoing every report would fight
  // a window manager that is still resizing.
  if (ApplyBounds(Left(), Top(), size.Width, size.Height, false) && !AlignDisabled()) OnResize(this);
  // With MinWidth 400, a reported client width of 300 is 308 outside, is raised to 400 and goes
  // back as a client width of 392. NativeBounds must be read after ApplyBounds to see that size.
  if (size != reported && HandleAllocated()) Application->Backend().SetWindowBounds(Handle(), NativeBounds());
}

int TForm::ClientWidth() const { return std::max(Width() - kFrameWidth, 0); }
int TForm::ClientHeight() const { return std::max(Height() - kFrameHeight, 0); }

void TForm::SetClientSize(int width, int height) {
  SetBounds(Left(), Top(), width + kFrameWidth, height + kFrameHeight);
}

void TForm::SetConstraints(const TSizeConstraints& constraints) {
  FConstraints = constraints;
  SendSizeLimits();
  // Setting the present bounds again pulls a form that is outside the new limits back within them.
  SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SendSizeLimits() {
  if (!HandleAllocated()) return;
  // The backend takes client sizes; 0 stays "no limit", a real limit stays at least 1.
  auto client = [](int outer, int frame, bool upper) {
    if (outer <= 0) return 0;
    // A maximum of 5 less the frame of 8 would be negative; it becomes 1, because 0 would lift the
    // limit. A minimum may fall to 0.
    return std::max(outer - frame, upper ? 1 : 0);
  };
  const TSizeConstraints& c = FConstraints;
  Application->Backend().SetSizeLimits(
      Handle(), {client(c.MinWidth, kFrameWidth, false), client(c.MinHeight, kFrameHeight, false)},
      {client(c.MaxWidth, kFrameWidth, true), client(c.MaxHeight, kFrameHeight, true)});
}

void TForm::HandleCreated() {
  IBackend& backend = Application->Backend();
  backend.SetWindowTitle(Handle(), FCaption);
  SendSizeLimits();
  std::vector<const TBitmap*> icons;
  for (const TBitmap& icon : Application->Icons()) icons.push_back(&icon);
  if (!icons.empty()) backend.SetWindowIcons(Handle(), icons);
}

TRect TForm::NativeBounds() const {
  // The offsets come to 4 and 23, so a form at (100, 100) has its native window at (104, 123).
  return TRect::FromBounds(Left() + kFrameWidth / 2, Top() + kFrameHeight - kFrameWidth / 2, ClientWidth(),
                           ClientHeight());
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (!visible) {
    TWinControl::SetVisible(false);
    return;
  }
  const bool first = !FShownOnce;
  // Set before SetBounds, which can raise OnResize: a handler that shows the form then does not
  // start a second first show.
  FShownOnce = true;
  if (first && FPosition == poDesktopCenter) {
    const TSize screen = Application->Backend().ScreenSize();
    SetBounds((screen.Width - Width()) / 2, (screen.Height - Height()) / 2, Width(), Height());
  }
  CreateHandles();
  TWinControl::SetVisible(true);
  // The first show is the first size the form's handlers can act on.
  if (first) {
    Realign();
    OnResize(this);
  }
}

void TForm::Close() {
  Hide();
  // The form is only hidden, not deleted; Run is ended for the main form alone.
  if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::Paint() {
  // The background goes first, so what OnPaint draws lies over it.
  Canvas().FillRect(ClientRect(), Color());
  OnPaint(this);
}

}  // namespace tk
