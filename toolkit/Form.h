// SPDX-License-Identifier: MIT
// Top-level windows. A form's Width and Height are its outer size: the client area plus a fixed
// frame allowance, whatever window manager frames it, so a 400 x 400 form has a 392 x 373
// client area. Left and Top are the outer position; the native window (the client area) sits
// inside the allowance as a typical frame would hold it, kFrameWidth / 2 from the left and
// kFrameHeight - kFrameWidth / 2 from the top.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/WinControl.h"

namespace tk {

inline constexpr int kFrameWidth = 8;    // outer width - client width
inline constexpr int kFrameHeight = 27;  // outer height - client height

enum class TPosition : std::uint8_t { poDesigned, poDesktopCenter };
using enum TPosition;

// Limits on the outer size; 0 is no limit.
struct TSizeConstraints {
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
};

struct TFont {
  std::string Name = "Sans";
  int Height = -11;
  int Charset = 1;  // the default character set
  TColor Color = clWindowText;
};

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  const std::string& Caption() const { return FCaption; }  // UTF-8
  void SetCaption(std::string utf8);

  void SetBounds(int left, int top, int width, int height) override;  // outer, within Constraints
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height);

  const TSizeConstraints& Constraints() const { return FConstraints; }
  void SetConstraints(const TSizeConstraints& constraints);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  TFont& Font() { return FFont; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool on) { FScaled = on; }  // sizes are pixels either way

  // Showing creates every windowed child's native window, maps the visible ones and then the
  // form; the first show centres a poDesktopCenter form and raises OnResize.
  void SetVisible(bool visible) override;
  void Close();  // hides; closing the main form ends Application->Run

  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;  // after the children have been realigned; not while being read
  // The keys, while the form has the keyboard focus: one down and one up per press, however
  // long the key is held (the platform's repeats are folded away), and an up for every key
  // still held when the focus goes.
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

 protected:
  void Paint() override;  // the background colour, then OnPaint
  bool IsTopLevel() const override { return true; }
  void HandleCreated() override;  // title, size limits, icons
  TRect NativeBounds() const override;

 private:
  TSize Constrain(int width, int height) const;  // outer size within Constraints
  void SendSizeLimits();
  void WindowResized(int clientWidth, int clientHeight) override;  // the window manager's report
  void KeyDown(TKey key, TShiftState shift) override { OnKeyDown(this, key, shift); }
  void KeyUp(TKey key, TShiftState shift) override { OnKeyUp(this, key, shift); }

  std::string FCaption;
  TSizeConstraints FConstraints;
  TPosition FPosition = poDesigned;
  TFont FFont;
  bool FScaled = true;
  bool FShownOnce = false;
};

}  // namespace tk
