// SPDX-License-Identifier: MIT
// Keys: how they are written for the user, and how they reach the focused form: one down and
// one up per press whatever the platform repeats, and an up for each key held when the focus goes.
#include <string>
#include <utility>
#include <vector>

#include "ToolkitTest.h"
#include "toolkit/Keys.h"

namespace toolkit_test {
namespace {

TEST(KeyText, CharactersAsThemselvesAndTheOtherKeysByTheirShortNames) {
  struct Case {
    tk::TKey Key;
    const char* Text;
  };
  const Case cases[] = {
      {'+', "+"},
      {'[', "["},
      {'q', "q"},
      {0x416, "Ж"},
      {0x20AC, "€"},
      {0x1F600, "\U0001F600"},
      {' ', "Space"},
      {tk::vkHome, "Home"},
      {tk::vkPageUp, "PgUp"},
      {tk::vkPageDown, "PgDn"},
      {tk::vkEscape, "Esc"},
      {tk::vkLeft, "←"},
      {tk::vkUp, "↑"},
      {tk::vkRight, "→"},
      {tk::vkDown, "↓"},
      {tk::vkF1, "F1"},
      {tk::vkF12, "F12"},
      {0x1B, ""},                                    // a control character types nothing to show
      {0xD800, ""},                                  // half of a surrogate pair is no character
      {tk::vkF12 + 1, ""},                           // past the named keys
      {tk::kFirstNamedKey - 1, "\xF4\x8F\xBF\xBF"},  // Unicode's last code point
  };
  for (const Case& c : cases) EXPECT_EQ(tk::KeyText(c.Key), c.Text) << std::hex << c.Key;
}

class KeysTest : public ToolkitTest {
 public:
  KeysTest() {
    Watch(Form);
    Watch(Other);
    ShowAndPaint(Form);
    ShowAndPaint(Other);
    Screen.Focus(Form.Handle());
    App.ProcessMessages();
  }

  void Watch(tk::TForm& form) {
    form.OnKeyDown = tk::TKeyEvent(this, &KeysTest::Down);
    form.OnKeyUp = tk::TKeyEvent(this, &KeysTest::Up);
  }
  void Down(tk::TObject* sender, tk::TKey key, tk::TShiftState shift) { Record("down", sender, key, shift); }
  void Up(tk::TObject* sender, tk::TKey key, tk::TShiftState shift) { Record("up", sender, key, shift); }
  void Record(const char* what, tk::TObject* sender, tk::TKey key, tk::TShiftState shift) {
    Log.push_back(std::string(what) + " " + dynamic_cast<tk::TComponent*>(sender)->Name() + " " + tk::KeyText(key) +
                  ((shift & tk::ssShift) ? " shift" : "") + ((shift & tk::ssCtrl) ? " ctrl" : ""));
  }
  std::vector<std::string> Take() {
    App.ProcessMessages();
    return std::exchange(Log, {});
  }

  tk::TForm& Form = NewForm(200, 100);
  tk::TForm& Other = [this]() -> tk::TForm& {
    tk::TForm& f = NewForm(100, 100);
    f.SetName("Other");
    f.SetBounds(400, 0, 108, 127);
    return f;
  }();
  std::vector<std::string> Log;
};

using Events = std::vector<std::string>;

TEST_F(KeysTest, TheFocusedFormGetsOneDownAndOneUpPerPressWhateverThePlatformRepeats) {
  Screen.PressKey('+', tk::ssShift);
  Screen.PressKey('+', tk::ssShift);  // the platform's repeats
  Screen.PressKey('+', tk::ssShift);
  Screen.ReleaseKey('+', tk::ssShift);
  Screen.PressKey(tk::vkHome, tk::ssCtrl);
  Screen.ReleaseKey(tk::vkHome, tk::ssCtrl);
  EXPECT_EQ(Take(), (Events{"down Form + shift", "up Form + shift", "down Form Home ctrl", "up Form Home ctrl"}));
}

TEST_F(KeysTest, AReleaseWhosePressTheFormNeverHadIsDropped) {
  Screen.ReleaseKey('a');
  EXPECT_EQ(Take(), Events{});
}

TEST_F(KeysTest, KeysHeldWhenTheFocusGoesAreReleasedAndTheirLateReleasesDropped) {
  Screen.PressKey(tk::vkLeft);
  Screen.PressKey('x');
  EXPECT_EQ(Take(), (Events{"down Form ←", "down Form x"}));
  Screen.Focus(Other.Handle());
  EXPECT_EQ(Take(), (Events{"up Form ←", "up Form x"}));
  Screen.ReleaseKey(tk::vkLeft);  // it went to the window with the focus now, which never had its press
  EXPECT_EQ(Take(), Events{});
  Screen.PressKey('y');
  EXPECT_EQ(Take(), Events{"down Other y"});
}

TEST_F(KeysTest, WithoutAFocusedWindowKeysGoToTheWindowUnderThePointer) {
  Screen.Focus(0);
  App.ProcessMessages();
  MoveTo(Other, 10, 10);
  Screen.PressKey('k');
  Screen.ReleaseKey('k');
  MoveTo(Form, 10, 10);
  Screen.PressKey('f');
  Screen.ReleaseKey('f');
  EXPECT_EQ(Take(), (Events{"down Other k", "up Other k", "down Form f", "up Form f"}));
}

TEST_F(KeysTest, AFormDestroyedWhileAKeyIsHeldTakesItsKeysWithIt) {
  Screen.Focus(Other.Handle());
  Screen.PressKey('z');
  EXPECT_EQ(Take(), Events{"down Other z"});
  delete &Other;
  Screen.Focus(Form.Handle());
  Screen.ReleaseKey('z');
  Screen.PressKey('z');
  EXPECT_EQ(Take(), Events{"down Form z"});
}

}  // namespace
}  // namespace toolkit_test
