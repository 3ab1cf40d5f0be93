// SPDX-License-Identifier: MIT
// The form reader: a description builds, binds and lays out a form; every error names its line.
#include "ToolkitTest.h"
#include "toolkit/FormClass.h"
#include "toolkit/internal/FormParser.h"
#include "toolkit/internal/FormReader.h"

namespace toolkit_test {
namespace {

using tk::TRect;

// Reads form descriptions into real TTestForm objects and checks the controls, layout, event
// handlers and error messages that come out. FormClass ties the names used in a description to
// member pointers, through which the reader sets the controls and connects the handlers. The
// fixture's Read loads the stored description into a form owned by App, while ErrorOf reads a
// given text into a temporary form and returns the error. The handlers count their calls, which
// lets the tests see when an event fired. The nesting test goes to the parser directly, with a
// sink that ignores what it is told.
class TTestForm : public tk::TForm {
 public:
  explicit TTestForm(tk::TComponent* owner) : TForm(owner) {}

  static const tk::TFormClass& FormClass() {
    // Made once, on the first call. A name here must be spelled as in the descriptions; a control
    // or handler that is missing from the list is reported as an error of the text.
    static const auto info = tk::TFormClass::Of<TTestForm>("TTestForm")
                                 .Field("Toolbar", &TTestForm::Toolbar)
                                 .Field("Logo", &TTestForm::Logo)
                                 .Field("Button", &TTestForm::Button)
                                 .Field("Display", &TTestForm::Display)
                                 .Handler("FormResize", &TTestForm::FormResize)
                                 .Handler("ButtonClick", &TTestForm::ButtonClick)
                                 .Handler("ButtonMove", &TTestForm::ButtonMove)
                                 .Handler("ButtonDown", &TTestForm::ButtonDown);
    return info;
  }

  // Null until a description with a control of that name has been read. The declared type limits
  // what can be bound: Logo is a TImage, so "object Logo: TPanel" is refused.
  tk::TPanel* Toolbar = nullptr;
  tk::TImage* Logo = nullptr;
  tk::TImage* Button = nullptr;
  tk::TPanel* Display = nullptr;
  int Resizes = 0;
  int Clicks = 0;
  int Moves = 0;

  void FormResize(tk::TObject*) { ++Resizes; }
  void ButtonClick(tk::TObject*) { ++Clicks; }
  void ButtonMove(tk::TObject*, tk::TShiftState, int, int) { ++Moves; }
  // Takes a mouse button as well, unlike ButtonMove, so that one case can offer OnMouseMove a
  // handler of the wrong type.
  void ButtonDown(tk::TObject*, tk::TMouseButton, tk::TShiftState, int, int) {}
};

class FormReaderTest : public ToolkitTest {
 protected:
  TTestForm& Read() {
    // App owns the form, so a test must not delete it through the returned reference without
    // meaning to end it early.
    auto* form = new TTestForm(&App);
    tk::ReadForm(*form, "TTESTFORM", TTestForm::FormClass());
    return *form;
  }
  // The message of the error that reading `text` raises, or "" when it reads.
  std::string ErrorOf(const std::string& text) {
    // A new form per text, so that controls left from an earlier one cannot clash with the names
    // in this one.
    TTestForm form(nullptr);
    try {
      tk::ReadFormText(form, "TTESTFORM", text, TTestForm::FormClass());
    } catch (const tk::Exception& e) {
      return e.Message();
    }
    return "";
  }
};

TEST_F(FormReaderTest, DescriptionBuildsBindsAndLaysOutTheForm) {
  TTestForm& form = Read();
  EXPECT_EQ(form.Name(), "TestForm");
  EXPECT_EQ(form.Caption(), "Тест");
  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_EQ(form.ClientHeight(), 100);
  EXPECT_EQ(form.Constraints().MaxWidth, 408);
  EXPECT_EQ(form.Position(), tk::poDesktopCenter);
  // Stops the test here if a control was not bound, as the lines below follow these pointers.
  ASSERT_TRUE(form.Toolbar && form.Logo && form.Button && form.Display);
  EXPECT_EQ(form.Toolbar->Parent(), &form);
  EXPECT_EQ(form.Logo->Parent(), form.Toolbar);
  EXPECT_EQ(form.Button->Owner(), &form);
  // Toolbar takes the full client width of 200 and 20 of its height; Display gets the remaining
  // 100 - 20 = 80 below it.
  EXPECT_EQ(form.Toolbar->BoundsRect(), TRect::FromBounds(0, 0, 200, 20));
  EXPECT_EQ(form.Display->BoundsRect(), TRect::FromBounds(0, 20, 200, 80));
  EXPECT_EQ(form.Display->Color(), 0x102030u);
  EXPECT_EQ(form.Display->BevelOuter(), tk::bvLowered);
  EXPECT_EQ(form.Toolbar->Color(), tk::clBtnFace);                    // the form's
  EXPECT_EQ(form.Logo->BoundsRect(), TRect::FromBounds(2, 2, 3, 2));  // the picture's size
  // Pixel (2, 1) is the last one of a 3 by 2 picture, so the whole of it must have been loaded.
  EXPECT_EQ(form.Logo->Picture().Pixel(2, 1), 0xFF0000u);
  EXPECT_EQ(form.Button->Cursor(), tk::crHandPoint);
  EXPECT_EQ(form.Resizes, 0);  // not while being read
  // Calls the events directly: the counters rise only if the names in the description were
  // connected to this form's methods.
  form.Button->OnClick(form.Button);
  form.Button->OnMouseMove(form.Button, 0, 1, 1);
  EXPECT_EQ(form.Clicks, 1);
  EXPECT_EQ(form.Moves, 1);
}

TEST_F(FormReaderTest, AnchorsKeepTheDistancesOfTheDesignLayout) {
  TTestForm& form = Read();
  // At design size the button is 10 pixels from the toolbar's right edge.
  for (int width : {300, 250, 200}) {
    form.SetClientSize(width, 100);
    // Button is 10 wide and keeps 10 pixels on its right, so at width 300 its left edge is 300 -
    // 20 = 280. Logo is expected to stay at 2 throughout.
    EXPECT_EQ(form.Button->Left(), width - 20) << width;
    EXPECT_EQ(form.Logo->Left(), 2);
  }
  // The client width goes from 200 to 300, 250 and back to 200: three changes, one event for each.
  EXPECT_EQ(form.Resizes, 3);
}

TEST_F(FormReaderTest, ErrorsNameTheResourceAndTheLine) {
  const std::string head = "object TestForm: TTestForm\n";
  struct Case {
    std::string Text;
    std::string Expected;
  };
  const Case cases[] = {
      {"", "TTESTFORM:1: the description holds no object"},
      {"# only a comment\n\n", "TTESTFORM:2: the description holds no object"},
      {"Width = 3\n", "TTESTFORM:1: expected \"object\", found \"Width\""},
      {"end\n", "TTESTFORM:1: \"end\" without an object"},
      {"object F: TOther\nend\n", "TTESTFORM:1: the form is of class \"TOther\", not \"TTestForm\""},
      {head + "  Widht = 3\nend\n", "TTESTFORM:2: unknown property \"Widht\" of TTestForm"},
      {head + "  object Logo: TImage\n    BevelOuter = bvNone\n  end\nend\n",
       "TTESTFORM:3: unknown property \"BevelOuter\" of TImage"},
      {head + "  object Toolbar: TButton\n  end\nend\n", "TTESTFORM:2: unknown class \"TButton\""},
      {head + "  object Toolbar: TForm\n  end\nend\n", "TTESTFORM:2: unknown class \"TForm\""},
      {head + "  object Extra: TPanel\n  end\nend\n", "TTESTFORM:2: TTestForm has no control member \"Extra\""},
      {head + "  object Logo: TPanel\n  end\nend\n",
       "TTESTFORM:2: control member \"Logo\" of TTestForm cannot hold a TPanel"},
      {head + "  object Toolbar: TPanel\n  end\n  object Toolbar: TPanel\n  end\nend\n",
       "TTESTFORM:4: the name \"Toolbar\" is used twice"},
      {head + "  object Logo: TImage\n    object Button: TImage\n    end\n  end\nend\n",
       "TTESTFORM:3: TImage \"Logo\" cannot hold controls"},
      {head + "  OnResize = FormResized\nend\n", "TTESTFORM:2: unknown handler \"FormResized\" of TTestForm"},
      {head + "  OnResize = ButtonMove\nend\n",
       "TTESTFORM:2: property \"OnResize\" cannot take handler \"ButtonMove\": it is made for another event type"},
      {head + "  object Button: TImage\n    OnMouseMove = ButtonDown\n  end\nend\n",
       "TTESTFORM:3: property \"OnMouseMove\" cannot take handler \"ButtonDown\": it is made for another event type"},
      {head + "  OnPaint = \"FormResize\"\nend\n", "TTESTFORM:2: property \"OnPaint\" needs a handler name"},
      {head + "  Position = poCenter\nend\n", "TTESTFORM:2: unknown value \"poCenter\" of property \"Position\""},
      {head + "  Visible = yes\nend\n", "TTESTFORM:2: unknown value \"yes\" of property \"Visible\""},
      {head + "  Width = \"wide\"\nend\n", "TTESTFORM:2: property \"Width\" needs an integer"},
      {head + "  Width = 40000\nend\n", "TTESTFORM:2: property \"Width\" value 40000 is out of range 0..32767"},
      {head + "  Left = 99999999999\nend\n", "TTESTFORM:2: number out of range"},
      {head + "  Color = 0x1000000\nend\n",
       "TTESTFORM:2: property \"Color\" value 16777216 is out of range 0..16777215"},
      {head + "  object Button: TImage\n    Anchors = [akTop, akMiddle]\n  end\nend\n",
       "TTESTFORM:3: unknown value \"akMiddle\" of property \"Anchors\""},
      {head + "  object Button: TImage\n    Anchors = akTop\n  end\nend\n",
       "TTESTFORM:3: property \"Anchors\" needs a set [..]"},
      {head + "  object Logo: TImage\n    Picture = \"None.bmp\"\n  end\nend\n",
       "TTESTFORM:3: picture \"None.bmp\" is not among the resources"},
      {head + "  object Logo: TImage\n    Picture = \"Cut.bmp\"\n  end\nend\n",
       "TTESTFORM:3: Cut.bmp: BMP pixel data is cut short (54 bytes of 78)"},
      {head + "  Caption = \"open\nend\n", "TTESTFORM:2: unterminated string"},
      {head + "  Caption = \"a\\n\"\nend\n", "TTESTFORM:2: a string may escape only \\\" and \\\\"},
      {head + "  Width 3\nend\n", "TTESTFORM:2: expected \"=\", found \"3\""},
      {head + "  Width = 3 4\nend\n", "TTESTFORM:2: unexpected, found \"4\""},
      {head + "  Width = 12ab\nend\n", "TTESTFORM:2: malformed number, found \"ab\""},
      {head + "  Width =\nend\n", "TTESTFORM:2: expected a value"},
      {head + "  Constraints. = 3\nend\n", "TTESTFORM:2: expected a property name, found \"=\""},
      {head + "  object Toolbar: TPanel\nend\n", "TTESTFORM:3: missing \"end\" of object \"TestForm\" begun on line 1"},
      {head + "end\nobject TestForm: TTestForm\n", "TTESTFORM:3: text after the end of the form"},
  };
  // The text is printed on a mismatch, since the loop would not otherwise show which case failed.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.Text), c.Expected) << c.Text;
}

TEST_F(FormReaderTest, WhatTheGrammarAllows) {
  // The test below picks the entry with the escaped caption by its index, 2; keep it in that place
  // when adding cases.
  const std::string cases[] = {
      "object TestForm: TTestForm\r\n  Width = 300\r\nend\r\n",                   // CRLF lines
      "  object   TestForm :TTestForm   # a comment\nend # another\n\n# tail\n",  // free spacing
      "object TestForm: TTestForm\n  Color = 0x00FF00\n  Caption = \"say \\\"hi\\\" \\\\ #\"\nend\n",
      "object TestForm: TTestForm\n  object Button: TImage\n    Anchors = []\n  end\nend\n",
      "object TestForm: TTestForm\n  Left = -20\nend",  // no final newline
  };
  // An empty result means that the text was read without an error.
  for (const std::string& text : cases) EXPECT_EQ(ErrorOf(text), "") << text;
  TTestForm form(nullptr);
  // Read once more into a form that stays alive, because ErrorOf destroys its own before the
  // values could be checked.
  tk::ReadFormText(form, "TTESTFORM", cases[2], TTestForm::FormClass());
  // Inside quotes a # starts no comment, and the backslash escapes have been resolved to a plain
  // quote and a plain backslash.
  EXPECT_EQ(form.Caption(), "say \"hi\" \\ #");
  EXPECT_EQ(form.Color(), 0x00FF00u);
}

TEST_F(FormReaderTest, NestingIsBounded) {
  // Does nothing with what it receives, so the error can come from the parser alone. That also
  // lets the name P repeat, which the form reader would refuse.
  struct TAnything : tk::IFormSink {
    void BeginObject(const std::string&, const std::string&, int) override {}
    void Property(const std::string&, const tk::TFormValue&, int) override {}
    void EndObject(int) override {}
  } sink;
  std::string text;
  for (int i = 0; i < 100; ++i) text += "object P: TPanel\n";
  try {
    tk::ParseFormText("DEEP", text, sink);
    FAIL() << "no error";
  } catch (const tk::Exception& e) {
    EXPECT_EQ(e.Message(), "DEEP:65: objects nested more than 64 deep");
  }
}

TEST_F(FormReaderTest, MissingDescriptionIsAnError) {
  TTestForm form(nullptr);
  EXPECT_THROW(
      {
        try {
          // The name matches no resource, so the error comes before there is a text and has no
          // line number.
          tk::ReadForm(form, "TMISSING", TTestForm::FormClass());
        } catch (const tk::Exception& e) {
          EXPECT_EQ(e.Message(), "TMISSING: no such form description among the resources");
          // Passes the exception on after its message was compared; EXPECT_THROW would otherwise
          // see none and fail.
          throw;
        }
      },
      tk::Exception);
}

}  // namespace
}  // namespace toolkit_test
