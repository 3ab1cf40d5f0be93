// SPDX-License-Identifier: MIT
// The generator's table is the toolbar of the form description, which the window is built from
// and the end-to-end tests and benchmarks read: the same pictures in the same order, each where
// the form puts it at its table size, stretched or anchored as the generator assumes, and a
// button wherever the form has a highlighted twin.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolkit/FormDescription.h"
#include "tools/artgen/PictureTable.h"

namespace artgen {
namespace {

// Readable in a failure message.
std::string Describe(const tk::TRect& r) {
  return std::to_string(r.Width()) + "x" + std::to_string(r.Height()) + " at " + std::to_string(r.Left) + "," +
         std::to_string(r.Top);
}

bool HasPicture(const tk::TFormObject& toolbar, const std::string& name) {
  for (const tk::TFormObject& picture : toolbar.Controls)
    if (picture.Name == name) return true;
  return false;
}

TEST(PictureTable, IsTheToolbarOfTheFormDescription) {
  const tk::TFormDescription form =
      tk::TFormDescription::ReadFile(std::filesystem::path(RELIEF_SOURCE_DIR) / "resources" / "TFORM3DVIEW.form");
  EXPECT_EQ(form.DesignClientSize().Width, DesignWidth);
  const tk::TFormObject* toolbar = form.Find("PanelReliefToolbar");
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->Bounds.Height(), ToolbarHeight);

  ASSERT_EQ(toolbar->Controls.size(), Pictures.size());
  for (std::size_t i = 0; i < Pictures.size(); ++i) {
    const Picture& picture = Pictures[i];
    const tk::TFormObject& object = toolbar->Controls[i];
    SCOPED_TRACE(std::string(picture.Name));
    ASSERT_EQ(object.Name, picture.Name) << "creation order differs";

    const bool followsRight = (object.Anchors & tk::akRight) && !(object.Anchors & tk::akLeft);
    EXPECT_EQ(followsRight, picture.Kind != Role::Background && picture.Kind != Role::Logo);
    if (picture.Kind == Role::Background) {
      // The strip is stretched over the whole toolbar, whatever its bitmap's size.
      EXPECT_EQ(object.Align, tk::alClient);
      const tk::TFormValue* stretch = object.Property("Stretch");
      ASSERT_NE(stretch, nullptr);
      EXPECT_EQ(stretch->Text, "true");
    } else {
      const Rect& b = picture.Bounds;
      EXPECT_EQ(Describe(form.ClientBounds(object.Name)),
                Describe(tk::TRect::FromBounds(b.Left, b.Top, b.Width, b.Height)));
      EXPECT_TRUE(object.AutoSize) << "the window gives the picture its bitmap's size";
    }

    const std::string name(picture.Name);
    const bool hasTwin = HasPicture(*toolbar, name + std::string(ActiveSuffix));
    EXPECT_EQ(hasTwin, picture.Kind == Role::Normal) << "a button is a picture with a highlighted twin";
    const bool isTwin =
        name.ends_with(ActiveSuffix) && HasPicture(*toolbar, name.substr(0, name.size() - ActiveSuffix.size()));
    EXPECT_EQ(isTwin, picture.Kind == Role::Active);
  }
}

}  // namespace
}  // namespace artgen
