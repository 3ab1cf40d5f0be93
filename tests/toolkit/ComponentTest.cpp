// SPDX-License-Identifier: MIT
// Ownership and parenthood: who destroys whom, and what a destroyed control leaves behind.
#include "ToolkitTest.h"
#include "toolkit/Capture.h"

namespace toolkit_test {
namespace {

using tk::TRect;

// A component that notes its destruction.
class TProbe : public tk::TComponent {
 public:
  // The log is kept by reference and written by the destructor, so it must outlive the probe; the
  // tests declare it before the owner.
  TProbe(tk::TComponent* owner, std::string name, std::vector<std::string>& log) : TComponent(owner), FLog(log) {
    SetName(std::move(name));
  }
  ~TProbe() override {
    DestroyComponents();  // so the log shows the owned ones going first
    // Runs before the base destructor, while Name() can still be read.
    FLog.push_back(Name());
  }

 private:
  std::vector<std::string>& FLog;
};

// Ownership nests: deleting owner reaches c, then b, then a, and a destroys its own a1 before
// logging itself.
TEST(ComponentTest, OwnerDestroysWhatItOwnsLastCreatedFirst) {
  std::vector<std::string> destroyed;
  auto* owner = new TProbe(nullptr, "owner", destroyed);
  auto* a = new TProbe(owner, "a", destroyed);
  new TProbe(a, "a1", destroyed);
  new TProbe(owner, "b", destroyed);
  new TProbe(owner, "c", destroyed);
  delete owner;
  EXPECT_EQ(destroyed, (std::vector<std::string>{"c", "b", "a1", "a", "owner"}));
}

TEST(ComponentTest, ComponentDeletedDirectlyLeavesItsOwnersList) {
  std::vector<std::string> destroyed;
  TProbe owner(nullptr, "owner", destroyed);
  new TProbe(&owner, "a", destroyed);
  auto* b = new TProbe(&owner, "b", destroyed);
  // After this the owner must have forgotten b, or its own destructor at the end of the test would
  // delete b a second time.
  delete b;
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.FindComponent("b"), nullptr);
  EXPECT_EQ(owner.FindComponent("a"), owner.Components(0));
}

// The members are initialised in the order declared, Form, Panel, Picture, before the constructor
// body uses them, so a control's parent must be declared above it.
class ControlLifetimeTest : public ToolkitTest {
 protected:
  ControlLifetimeTest() {
    Panel.SetColor(0x0000FF);
    ShowAndPaint(Form);
  }
  tk::TForm& Form = NewForm(200, 100);
  tk::TPanel& Panel = Add<tk::TPanel>(Form, "Panel", TRect::FromBounds(10, 10, 100, 50));
  tk::TImage& Picture = AddPicture(Panel, "Picture", TRect::FromBounds(10, 10, 20, 20), 0xFF0000);
};

TEST_F(ControlLifetimeTest, DestroyedControlLeavesItsParentAndItsPlaceIsRepainted) {
  // Picture sits at (10, 10) in Panel, so its pixel (5, 5) is the panel's (15, 15), the spot
  // checked again after the deletion.
  EXPECT_EQ(ScreenPixel(Picture, 5, 5), 0xFF0000u);
  delete &Picture;
  EXPECT_EQ(Panel.ControlCount(), 0);
  // The repaint happens while messages are processed; Picture is a dangling reference by now and
  // must not be used.
  App.ProcessMessages();
  EXPECT_EQ(ScreenPixel(Panel, 15, 15), 0x0000FFu);
}

TEST_F(ControlLifetimeTest, DestroyedControlReleasesTheCaptureItHolds) {
  tk::SetCaptureControl(&Picture);
  // The grab is expected on the panel's window although the picture holds the capture.
  ASSERT_EQ(Screen.GrabWindow(), Panel.Handle());
  delete &Picture;
  EXPECT_EQ(tk::GetCaptureControl(), nullptr);
  EXPECT_EQ(Screen.GrabWindow(), 0u);
  MoveTo(Panel, 15, 15);  // routing goes on without it
}

TEST_F(ControlLifetimeTest, WindowedControlDestroysItsChildrensNativeWindowsThenItsOwn) {
  auto& inner = Add<tk::TPanel>(Panel, "Inner", TRect::FromBounds(0, 0, 5, 5));
  App.ProcessMessages();
  // The handles are copied now because Panel cannot be asked once it is deleted.
  const tk::TNativeWindow panelWindow = Panel.Handle(), innerWindow = inner.Handle();
  // Drops the calls made while the windows were created, so that the exact comparison below sees
  // the destruction alone.
  Screen.ClearLog();
  delete &Panel;  // owned by the form: its children go with the form, not with it
  EXPECT_EQ(Screen.Log(), (std::vector<std::string>{"DestroyWindow(" + std::to_string(innerWindow) + ")",
                                                    "DestroyWindow(" + std::to_string(panelWindow) + ")"}));
  EXPECT_EQ(inner.Parent(), nullptr);
  EXPECT_FALSE(inner.HandleAllocated());
  EXPECT_EQ(Screen.Window(panelWindow), nullptr);
}

TEST_F(ControlLifetimeTest, ReparentedWindowedControlGetsANativeWindowUnderItsNewParent) {
  auto& other = Add<tk::TPanel>(Form, "Other", TRect::FromBounds(120, 10, 50, 50));
  auto& moving = Add<tk::TPanel>(Panel, "Moving", TRect::FromBounds(0, 0, 5, 5));
  App.ProcessMessages();
  const tk::TNativeWindow before = moving.Handle();
  moving.SetParent(&other);
  EXPECT_EQ(Screen.Window(before), nullptr);
  // Asserted before the lookup below follows a window pointer. The control object stays the same;
  // its native window is a new one.
  ASSERT_TRUE(moving.HandleAllocated());
  EXPECT_EQ(Screen.Window(moving.Handle())->Parent, other.Handle());
  EXPECT_TRUE(Screen.Viewable(moving.Handle()));
  // A control cannot be its own parent.
  EXPECT_THROW(Panel.SetParent(&Panel), tk::Exception);
}

TEST_F(ControlLifetimeTest, DeletedFormTakesItsWindowsAndLeavesTheApplication) {
  // Without a window to begin with, the emptiness checked after the deletion would prove nothing.
  ASSERT_FALSE(Screen.TopLevelWindows().empty());
  delete &Form;
  EXPECT_TRUE(Screen.TopLevelWindows().empty());
  EXPECT_EQ(App.ComponentCount(), 0);
}

}  // namespace
}  // namespace toolkit_test
