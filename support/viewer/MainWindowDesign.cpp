// SPDX-License-Identifier: MIT
#include "support/viewer/MainWindowDesign.h"

#include <stdexcept>

#include "toolkit/FormDescription.h"

namespace harness {

namespace {

// Turns a form description into the geometry of the viewer's window for a given client size. The
// constructor reads the title, design width, toolbar height and pictures once, and the later
// queries only compute from them. Bounds looks a picture up through Find and adapts it to the
// width, and Centre builds on Bounds.
constexpr std::string_view kToolbar = "PanelReliefToolbar";

}  // namespace

MainWindowDesign::MainWindowDesign(const std::filesystem::path& formFile) {
  const tk::TFormDescription form = tk::TFormDescription::ReadFile(formFile);
  const tk::TFormValue* caption = form.Form().Property("Caption");
  if (!caption || caption->Kind != tk::TFormValue::TKind::String) {
    throw std::runtime_error(formFile.string() + ": the form has no caption");
  }
  FTitle = caption->Text;
  FDesignWidth = form.DesignClientSize().Width;
  const tk::TFormObject* toolbar = form.Find(kToolbar);
  if (!toolbar) throw std::runtime_error(formFile.string() + ": no " + std::string(kToolbar));
  FToolbarHeight = toolbar->Bounds.Height();
  for (const tk::TFormObject& picture : toolbar->Controls) {
    const bool followsRight = (picture.Anchors & tk::akRight) && !(picture.Anchors & tk::akLeft);
    FPictures.push_back({picture.Name, form.ClientBounds(picture.Name), picture.Align == tk::alClient, followsRight});
  }
}

const MainWindowDesign::Picture& MainWindowDesign::Find(std::string_view picture) const {
  for (const Picture& p : FPictures) {
    if (p.Name == picture) return p;
  }
  throw std::out_of_range("no picture " + std::string(picture) + " on the toolbar");
}

tk::TRect MainWindowDesign::Bounds(std::string_view picture, int clientWidth) const {
  const Picture& p = Find(picture);
  if (p.FillsToolbar) return {0, 0, clientWidth, FToolbarHeight};
  // With a design width of 800, a client 1000 wide moves such a picture 200 to the right; a
  // narrower client gives a negative shift.
  return p.FollowsRight ? p.Bounds.Offset(clientWidth - FDesignWidth, 0) : p.Bounds;
}

tk::TPoint MainWindowDesign::Centre(std::string_view picture, int clientWidth) const {
  return CentreOf(Bounds(picture, clientWidth));
}

tk::TRect MainWindowDesign::DisplayPanel(tk::TSize client) const {
  return {0, FToolbarHeight, client.Width, client.Height};
}

tk::TRect MainWindowDesign::Drawing(tk::TSize client) const {
  // These are edges, not sizes: with a toolbar 50 high, a 400 x 300 client gives {1, 51, 399,
  // 299}, which is 398 x 248 pixels.
  return {1, FToolbarHeight + 1, client.Width - 1, client.Height - 1};
}

const MainWindowDesign& ViewerDesign() {
  // A local static is built on the first call; if the constructor throws, the next call tries
  // again.
  static const MainWindowDesign design(RELIEF_VIEWER_FORM);
  return design;
}

tk::TPoint CentreOf(const tk::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

}  // namespace harness
