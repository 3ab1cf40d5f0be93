// SPDX-License-Identifier: MIT
// The form description read without building a form: the tree as written, the design size, the
// places in the form's client area, and errors that are ReadForm's own.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Application.h"
#include "toolkit/Exception.h"
#include "toolkit/Form.h"
#include "toolkit/FormClass.h"
#include "toolkit/FormDescription.h"
#include "toolkit/Resources.h"
#include "toolkit/headless/HeadlessBackend.h"
#include "toolkit/internal/FormReader.h"

namespace toolkit_test {
namespace {

using tk::TFormDescription;
using tk::TRect;

// Reads form descriptions into a TFormDescription and checks the resulting tree, line numbers and
// sizes without a form being built. TestForm loads the description stored as a resource; the other
// tests pass text written in place. For errors, the same text goes both to TFormDescription::Read
// through ErrorOf and to tk::ReadFormText through ReadFormErrorOf, which fills a real TAnyForm,
// and the two messages are compared. Both helpers return an empty string on success, so a test
// must first make sure that an error was expected at all.
TFormDescription TestForm() {
  const auto bytes = tk::FindResource("TTESTFORM", "FORM");
  EXPECT_TRUE(bytes);
  return TFormDescription::Read("TTESTFORM", {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

// The message of the error that reading `text` raises, or "" when it reads.
std::string ErrorOf(const std::string& text) {
  try {
    TFormDescription::Read("TTESTFORM", text);
  } catch (const tk::Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(FormDescriptionTest, ReadsTheTreeAsWrittenInCreationOrder) {
  const TFormDescription design = TestForm();
  EXPECT_EQ(design.Form().Name, "TestForm");
  EXPECT_EQ(design.Form().ClassName, "TTestForm");
  EXPECT_EQ(design.Form().Bounds, TRect::FromBounds(0, 0, 208, 127));
  // The client area is the outer size less a frame of 8 by 27: 208 - 8 = 200 and 127 - 27 = 100.
  EXPECT_EQ(design.DesignClientSize(), (tk::TSize{200, 100}));

  std::vector<std::string> names;
  for (const tk::TFormObject* control : design.Controls()) names.push_back(control->Name);
  // A control comes before the ones inside it, and these before its next sibling: Logo and Button
  // belong to Toolbar, Display follows it.
  EXPECT_EQ(names, (std::vector<std::string>{"Toolbar", "Logo", "Button", "Display"}));

  const tk::TFormObject* toolbar = design.Find("Toolbar");
  ASSERT_TRUE(toolbar);
  EXPECT_EQ(toolbar->Line, 10);
  EXPECT_EQ(toolbar->Align, tk::alTop);
  EXPECT_EQ(toolbar->Bounds, TRect::FromBounds(0, 0, 0, 20));  // the width comes from alignment
  // Asserted because the elements are indexed below.
  ASSERT_EQ(toolbar->Controls.size(), 2u);
  // Compares addresses: Find returns the object in the tree itself, not a copy.
  EXPECT_EQ(&toolbar->Controls[1], design.Find("Button"));

  const tk::TFormObject& logo = toolbar->Controls[0];
  EXPECT_TRUE(logo.AutoSize);
  EXPECT_EQ(logo.Anchors, tk::kDefaultAnchors);
  ASSERT_TRUE(logo.Property("Picture"));
  EXPECT_EQ(logo.Property("Picture")->Text, "Red.bmp");
  // A property that is not in the description gives null, so a caller must check before following
  // the pointer.
  EXPECT_EQ(logo.Property("Stretch"), nullptr);

  const tk::TFormObject* button = design.Find("Button");
  // In a toolbar 200 wide this leaves 200 - 180 - 10 = 10 pixels on the right, the distance
  // akRight has to keep.
  EXPECT_EQ(button->Bounds, TRect::FromBounds(180, 2, 10, 10));
  EXPECT_EQ(button->Anchors, tk::akTop | tk::akRight);
  EXPECT_EQ(button->Property("OnClick")->Text, "ButtonClick");
  ASSERT_EQ(button->Properties.size(), 8u);
  EXPECT_EQ(button->Properties[6].Path, "OnClick");
  EXPECT_EQ(button->Properties[6].Line, 28);

  EXPECT_EQ(design.Find("Display")->Property("Color")->Integer, 0x102030);
  EXPECT_EQ(design.Find("Nothing"), nullptr);
}

TEST(FormDescriptionTest, DesignClientSizeIsWhatWasWrittenLast) {
  struct Case {
    std::string Properties;
    tk::TSize Expected;
  };
  // Width and Height lose the frame (400 - 8 = 392, 300 - 27 = 273), while ClientWidth and
  // ClientHeight count as written. The two directions are independent, and one that was not
  // written stays 0. Width = 4 would give -4 and is held at 0.
  const Case cases[] = {
      {"", {0, 0}},
      {"Width = 400\nHeight = 300\n", {392, 273}},
      {"ClientWidth = 100\nWidth = 400\n", {392, 0}},
      {"Width = 400\nClientWidth = 100\nClientHeight = 50\n", {100, 50}},
      {"Width = 4\n", {0, 0}},                                  // less than the frame
      {"Constraints.MinWidth = 500\nWidth = 400\n", {392, 0}},  // limits are not applied
  };
  for (const Case& c : cases) {
    // The case's properties are put into the smallest complete form, so the order of its lines is
    // the order in which they are read.
    const auto design = TFormDescription::Read("T", "object F: TF\n" + c.Properties + "end\n");
    EXPECT_EQ(design.DesignClientSize(), c.Expected) << c.Properties;
  }
}

TEST(FormDescriptionTest, ClientBoundsAddTheParentsOffsetsButNotTheForms) {
  const auto design = TFormDescription::Read("T",
                                             "object F: TF\n  Left = 300\n  Top = 200\n"
                                             "  object Outer: TPanel\n    Left = 10\n    Top = 20\n"
                                             "    object Inner: TPanel\n      Left = 1\n      Top = 2\n"
                                             "      object Picture: TImage\n        Left = 3\n        Top = 4\n"
                                             "        Width = 5\n        Height = 6\n      end\n"
                                             "    end\n  end\nend\n");
  EXPECT_EQ(design.ClientBounds("Outer"), TRect::FromBounds(10, 20, 0, 0));
  // Left is 10 + 1 + 3 = 14 and top is 20 + 2 + 4 = 26; the form's own 300 and 200 are left out,
  // as the result is relative to its client area.
  EXPECT_EQ(design.ClientBounds("Picture"), TRect::FromBounds(14, 26, 5, 6));
  try {
    // The form's name is in the description, yet it gets the same error as an unknown control.
    design.ClientBounds("F");
    FAIL() << "the form is no control of itself";
  } catch (const tk::Exception& e) {
    EXPECT_EQ(e.Message(), "T: no control \"F\" in the form description");
  }
}

// A form class that binds whatever control the cases make, so ReadForm gets as far into a
// description as the description reader does.
class TAnyForm : public tk::TForm {
 public:
  explicit TAnyForm(tk::TComponent* owner) : TForm(owner) {}
  static const tk::TFormClass& FormClass() {
    // Built on the first call and shared by later ones. The names must match the object names in
    // the cases, since a control is bound by name.
    static const auto info = tk::TFormClass::Of<TAnyForm>("TTestForm")
                                 .Field("Toolbar", &TAnyForm::Toolbar)
                                 .Field("Logo", &TAnyForm::Logo)
                                 .Field("Button", &TAnyForm::Button);
    return info;
  }
  // Declared as TControl so that a TPanel or a TImage fits; a narrower type would make ReadForm
  // stop at the binding instead of at the error being compared.
  tk::TControl* Toolbar = nullptr;
  tk::TControl* Logo = nullptr;
  tk::TControl* Button = nullptr;
};

// ReadForm's error for `text`, or "" when it reads.
std::string ReadFormErrorOf(const std::string& text) {
  // The application and its headless backend are set up before the form, and the form, declared
  // last, is destroyed first. A set per call keeps one text from affecting the next.
  tk::TApplication app;
  tk::InstallHeadlessBackend(app);
  // Without an owner, the form on the stack is destroyed by its scope alone.
  TAnyForm form(nullptr);
  try {
    tk::ReadFormText(form, "TTESTFORM", text, TAnyForm::FormClass());
  } catch (const tk::Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(FormDescriptionTest, ErrorsAreTheFormReadersAndNameTheLine) {
  const std::string head = "object TestForm: TTestForm\n";
  const std::string cases[] = {
      "",
      head + "  Width = 3 4\nend\n",
      head + "  object Toolbar: TPanel\nend\n",
      head + "  object Toolbar: TButton\n  end\nend\n",
      head + "  object Toolbar: TForm\n  end\nend\n",
      head + "  object Toolbar: TPanel\n  end\n  object Toolbar: TPanel\n  end\nend\n",
      head + "  object TestForm: TPanel\n  end\nend\n",
      head + "  object Logo: TImage\n    object Button: TImage\n    end\n  end\nend\n",
      head + "  Width = \"wide\"\nend\n",
      head + "  Width = 40000\nend\n",
      head + "  ClientHeight = -1\nend\n",
      head + "  object Toolbar: TPanel\n    Left = -40000\n  end\nend\n",
      head + "  object Button: TImage\n    Anchors = [akTop, akMiddle]\n  end\nend\n",
      head + "  object Button: TImage\n    Anchors = akTop\n  end\nend\n",
      head + "  Align = alBottom\nend\n",
      head + "  object Logo: TImage\n    AutoSize = yes\n  end\nend\n",
  };
  for (const std::string& text : cases) {
    const std::string expected = ReadFormErrorOf(text);
    // Guards the comparison below, which would also hold if both readers accepted the text.
    ASSERT_NE(expected, "") << text;
    // Compares whole messages, so the resource name and line number must agree as well as the
    // wording.
    EXPECT_EQ(ErrorOf(text), expected) << text;
  }
  // What only building the form can tell: kept as written.
  const std::string onlyReadForm[] = {
      "object F: TOther\nend\n",
      head + "  Widht = 3\nend\n",
      head + "  object Logo: TImage\n    Picture = \"None.bmp\"\n  end\nend\n",
      head + "  object Extra: TPanel\n  end\nend\n",
      head + "  object Toolbar: TPanel\n    OnClick = Nowhere\n  end\nend\n",
  };
  // Both checks are needed: ReadForm must refuse the text and the description must accept it. An
  // unknown property such as Widht, a missing picture or a control without a member is therefore
  // no error of the description, and code using it must be ready to meet one.
  for (const std::string& text : onlyReadForm) {
    EXPECT_NE(ReadFormErrorOf(text), "") << text;
    EXPECT_EQ(ErrorOf(text), "") << text;
  }
}

TEST(FormDescriptionTest, AFileThatCannotBeReadIsAnError) {
  try {
    TFormDescription::ReadFile("/nonexistent/F.form");
    FAIL() << "no error";
  } catch (const tk::Exception& e) {
    // The path stands where other errors have the resource name, and there is no line number
    // because no text was read.
    EXPECT_EQ(e.Message(), "/nonexistent/F.form: cannot read the form description");
  }
}

}  // namespace
}  // namespace toolkit_test
