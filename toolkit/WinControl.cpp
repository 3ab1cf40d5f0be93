// SPDX-License-Identifier: MIT
#include "toolkit/WinControl.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Exception.h"
#include "toolkit/internal/ApplicationCore.h"

namespace tk {

namespace {

// Resets a flag or pointer when a scope ends, also by an exception.
template <class T>
class TRestore {
 public:
  TRestore(T& slot, T value) : FSlot(slot), FOld(slot) { FSlot = value; }
  ~TRestore() { FSlot = FOld; }
  TRestore(const TRestore&) = delete;
  TRestore& operator=(const TRestore&) = delete;

 private:
  T& FSlot;
  T FOld;
};

TWinControl* AsWindowed(TControl* control) { return dynamic_cast<TWinControl*>(control); }

// The registry of the application whose windows these are; null once there is none.
TWindowRegistry* Windows() { return Application ? &Application->Core().Windows : nullptr; }

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  DestroyComponents();
  // Children owned elsewhere outlive their parent and are left without one (a windowed one
  // loses its native window with it).
  while (!FControls.empty()) FControls.front()->SetParent(nullptr);
  DestroyHandle();
}

TNativeWindow TWinControl::Handle() {
  if (FHandle) return FHandle;
  if (!Application) throw Exception("no application to create the window of \"" + Name() + "\"");
  IBackend& backend = Application->Backend();
  TNativeWindow parent = 0;
  if (Parent()) {
    parent = Parent()->Handle();
  } else if (!IsTopLevel()) {
    throw Exception("control \"" + Name() + "\" has no parent window");
  }
  const TNativeWindow window = backend.CreateWindow(parent, NativeBounds());
  if (!window) throw Exception("the native window of \"" + Name() + "\" could not be created");
  FHandle = window;
  FMapped = false;
  Application->Core().Windows.Add(window, *this);
  HandleCreated();
  InvalidateRect(ClientRect());
  SyncMapping();
  return FHandle;
}

void TWinControl::DestroyHandle() {
  for (TControl* child : FControls) {
    if (TWinControl* w = AsWindowed(child)) w->DestroyHandle();
  }
  if (!FHandle) return;
  const TNativeWindow window = FHandle;
  FHandle = 0;
  FMapped = false;
  if (!Application) return;
  Application->Core().Windows.Remove(window);
  Application->Core().Router.WindowDestroyed(window);
  if (Application->Initialized()) Application->Backend().DestroyWindow(window);
}

void TWinControl::CreateHandles() {
  Handle();
  for (TControl* child : FControls) {
    if (TWinControl* w = AsWindowed(child)) w->CreateHandles();
  }
}

bool TWinControl::WantMapped() const { return Visible() && (!Parent() || Parent()->WantMapped()); }

bool TWinControl::Showing() const { return FHandle && FMapped && (!Parent() || Parent()->Showing()); }

void TWinControl::SyncMapping() {
  if (!FHandle) return;
  if (!WantMapped()) {
    // The children keep their state: an unmapped parent hides them.
    if (FMapped) {
      FMapped = false;
      Application->Backend().ShowWindow(FHandle, false);
    }
    return;
  }
  // Children first, so the window appears whole.
  for (TControl* child : FControls) {
    if (TWinControl* w = AsWindowed(child)) w->SyncMapping();
  }
  if (!FMapped) {
    FMapped = true;
    Application->Backend().ShowWindow(FHandle, true);
  }
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  TControl::SetParent(parent);
  // A native window lives inside its parent's: made again under the new one, and at once when
  // that one exists, so a control added to a shown form appears.
  DestroyHandle();
  if (parent && parent->HandleAllocated()) CreateHandles();
}

void TWinControl::InsertControl(TControl& control) {
  FControls.push_back(&control);
  if (control.Visible() && !AsWindowed(&control)) InvalidateRect(control.BoundsRect());
}

void TWinControl::RemoveControl(TControl& control) {
  FControls.erase(std::find(FControls.begin(), FControls.end(), &control));
  if (Destroying()) return;
  if (control.Visible() && !AsWindowed(&control)) InvalidateRect(control.BoundsRect());
  if (control.Align() != alNone) Realign();
}

bool TWinControl::AlignDisabled() const {
  for (const TWinControl* w = this; w; w = w->Parent()) {
    if (w->FAlignLock > 0) return true;
  }
  return false;
}

void TWinControl::EnableAlign() {
  if (FAlignLock == 0) return;
  if (--FAlignLock == 0 && !AlignDisabled()) RealignTree();
}

void TWinControl::RealignTree() {
  Realign();
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    if (TWinControl* w = AsWindowed(FControls[i])) w->RealignTree();
  }
}

void TWinControl::Realign() {
  if (AlignDisabled() || Destroying()) return;
  TRestore<bool> realigning(FRealigning, true);
  TRect rest = AlignRect();
  // Index loops: a child's SetBounds may realign its own children but never ours.
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    TControl* c = FControls[i];
    if (c->Align() != alTop || !c->Visible()) continue;
    c->SetBounds(rest.Left, rest.Top, rest.Width(), c->Height());
    rest.Top = std::min(rest.Top + c->Height(), rest.Bottom);
  }
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    TControl* c = FControls[i];
    if (c->Align() == alClient && c->Visible()) c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
  }
  // Anchored controls follow whether shown or not: a hidden one keeps its place.
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    TControl* c = FControls[i];
    if (c->Align() == alNone) FollowAnchors(*c);
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) { ApplyBounds(left, top, width, height, true); }

bool TWinControl::ApplyBounds(int left, int top, int width, int height, bool tellBackend) {
  const TSize oldSize{Width(), Height()};
  if (!ChangeBounds(left, top, width, height)) return false;
  if (FHandle && tellBackend) Application->Backend().SetWindowBounds(FHandle, NativeBounds());
  if (oldSize == TSize{Width(), Height()}) return false;
  InvalidateRect(ClientRect());  // the pixel buffer is made again at the new size
  Realign();
  return true;
}

void TWinControl::SetVisible(bool visible) {
  if (visible == Visible()) return;
  TControl::SetVisible(visible);
  SyncMapping();
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect()); }

// A window that is made waits for a paint of its whole client area; before that there is
// nothing to paint.
void TWinControl::InvalidateRect(const TRect& area) {
  if (Destroying() || !FHandle) return;
  if (TWindowRegistry* windows = Windows()) windows->Invalidate(FHandle, area.Intersect(ClientRect()));
}

void TWinControl::Update() {
  TWindowRegistry* windows = Windows();
  if (windows && Showing() && windows->NeedsPaint(FHandle)) PaintWindow();
}

TControl* TWinControl::ControlAtPos(TPoint point) {
  if (!ClientRect().Contains(point)) return nullptr;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TWinControl* w = AsWindowed(*it);
    if (w && w->Visible() && w->BoundsRect().Contains(point)) {
      TControl* inner = w->ControlAtPos({point.X - w->Left(), point.Y - w->Top()});
      return inner ? inner : w;
    }
  }
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    if (!AsWindowed(*it) && (*it)->Visible() && (*it)->BoundsRect().Contains(point)) return *it;
  }
  return this;
}

void TWinControl::Paint() {}

TCanvas& TWinControl::Canvas() {
  if (!FCanvas) throw Exception("the canvas of \"" + Name() + "\" is only there while it paints");
  return *FCanvas;
}

void TWinControl::PaintWindow() {
  const TRect client = ClientRect();
  TRect invalid = Application->Core().Windows.TakeInvalid(FHandle);
  if (FBuffer.Width() != client.Width() || FBuffer.Height() != client.Height()) {
    FBuffer.SetSize(client.Width(), client.Height());
    invalid = client;
  }
  const TRect area = invalid.Intersect(client);
  if (area.IsEmpty()) return;
  bool touched = false;
  {
    TCanvas canvas(FBuffer, {0, 0}, area);
    TRestore<TCanvas*> during(FCanvas, &canvas);
    Paint();
    touched = canvas.Touched();
  }
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    TControl* c = FControls[i];
    if (!c->Visible() || AsWindowed(c)) continue;
    const TRect clip = area.Intersect(c->BoundsRect());
    if (clip.IsEmpty()) continue;
    TCanvas canvas(FBuffer, {c->Left(), c->Top()}, clip);
    PaintChild(*c, canvas);
    touched = touched || canvas.Touched();
  }
  // A window whose Paint drew nothing (a GL surface) keeps what is on it.
  if (touched) Application->Backend().PutPixels(FHandle, FBuffer, area);
}

}  // namespace tk
