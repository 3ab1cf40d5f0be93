// SPDX-License-Identifier: MIT
#include "toolkit/x11/X11MessageBox.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>

#include "toolkit/x11/MessageIcon.h"
#include "toolkit/x11/TextWrap.h"
#include "toolkit/x11/X11ConnectionLoss.h"
#include "toolkit/x11/X11Errors.h"
#include "toolkit/x11/X11PixelWriter.h"
#include "toolkit/x11/X11Properties.h"
#include "toolkit/x11/XftText.h"

namespace tk {

namespace {

// Lays out, shows and runs a modal message box with one OK button. The constructor wraps the text,
// computes every position and creates the window, an off-screen pixmap and a graphics context, but
// nothing appears until Run maps the window. Run takes events for the whole display: Route passes
// the box's own to Handle and defers or drops the rest. Handle tracks the button's pressed state,
// repaints, or sets FClosed, which ends the loop. Paint redraws everything from that state into
// the pixmap and copies it to the window.
constexpr int kPadding = 16;
constexpr int kIconSize = 32;
constexpr int kGap = 12;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kButtonStrip = 46;  // the band along the bottom that holds the button
constexpr int kMinWidth = 260;
constexpr int kMaxTextWidth = 480;
constexpr int kMaxLines = 40;
constexpr double kFontPixels = 12.0;

constexpr TColor kFace = clWhite;
constexpr TColor kStrip = clBtnFace;
constexpr TColor kTextColour = clWindowText;
constexpr TColor kButtonFace = 0xE1E1E1;
constexpr TColor kButtonBorder = 0x0078D7;  // the default button's frame
constexpr TColor kButtonPressedFace = 0xCCE4F7;
constexpr TColor kButtonPressedBorder = 0x005499;
constexpr std::string_view kButtonLabel = "OK";

// Names the events that Route discards for other windows. Focus changes are not among them, so
// they are deferred.
bool IsInput(int type) {
  switch (type) {
    case KeyPress:
    case KeyRelease:
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
    case EnterNotify:
    case LeaveNotify: return true;
    default: return false;
  }
}

}  // namespace

TX11MessageBox::TX11MessageBox(Display* display, const TXAtoms& atoms, std::string_view title, std::string_view text,
                               TMessageIcon icon, Window owner, std::optional<TRect> ownerBounds)
    : FDisplay(display), FAtoms(atoms), FScreen(DefaultScreen(display)), FIcon(icon) {
  FText = std::make_unique<TXftText>(display, FScreen, kFontPixels);
  FWriter = std::make_unique<TXPixelWriter>(display, DefaultVisual(display, FScreen), DefaultDepth(display, FScreen));

  const int screenWidth = DisplayWidth(display, FScreen);
  const int screenHeight = DisplayHeight(display, FScreen);
  const int textLeft = kPadding + kIconSize + kGap;
  // The text starts at 16 + 32 + 12 = 60. A screen 1920 wide leaves 1844, capped to 480; one 320
  // wide leaves 244. The floor of 40 keeps the wrap width positive on a tiny screen.
  const int maxText = std::max(40, std::min(kMaxTextWidth, screenWidth - textLeft - kPadding));
  FLines = WrapText(text, maxText, kMaxLines, [this](std::string_view s) { return FText->Width(s); });
  int textWidth = 0;
  for (const std::string& line : FLines) textWidth = std::max(textWidth, FText->Width(line));
  const int lineHeight = FText->LineHeight();
  const int textHeight = static_cast<int>(FLines.size()) * lineHeight;
  const int body = std::max(kIconSize, textHeight);

  // Text 300 wide gives 60 + 300 + 16 = 376; text 50 wide gives 126, raised to 260. The screen's
  // width is the upper limit unless it is below 260.
  FSize.Width = std::min(std::max(kMinWidth, textLeft + textWidth + kPadding), std::max(kMinWidth, screenWidth));
  FSize.Height = kPadding + body + kPadding + kButtonStrip;
  // The shorter of icon and text is centred against the taller. Three lines of 15 make a body of
  // 45, so the icon's top is 16 + 13 / 2 = 22.
  FIconOrigin = {kPadding, kPadding + (body - kIconSize) / 2};
  // Y is the baseline of the first line, not its top, hence the added ascent.
  FTextOrigin = {textLeft, kPadding + (body - textHeight) / 2 + FText->Ascent()};
  FButton =
      TRect::FromBounds((FSize.Width - kButtonWidth) / 2,
                        FSize.Height - kButtonStrip + (kButtonStrip - kButtonHeight) / 2, kButtonWidth, kButtonHeight);

  // Without an owner rectangle, or with an empty one, the box is centred on the screen.
  const TRect centreOn = ownerBounds && !ownerBounds->IsEmpty() ? *ownerBounds : TRect{0, 0, screenWidth, screenHeight};
  const TRect bounds =
      TRect::FromBounds(centreOn.Left + (centreOn.Width() - FSize.Width) / 2,
                        centreOn.Top + (centreOn.Height() - FSize.Height) / 2, FSize.Width, FSize.Height);

  XSetWindowAttributes attributes{};
  attributes.background_pixel = FWriter->Layout().Pixel(kFace);
  // StructureNotifyMask brings the MapNotify on which the box takes the focus; PointerMotionMask
  // lets a held button follow the pointer in and out.
  attributes.event_mask =
      ExposureMask | StructureNotifyMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  // Visual and depth come from the root window, which uses the screen's defaults, so they match
  // those given to FWriter.
  FWindow = XCreateWindow(display, RootWindow(display, FScreen), bounds.Left, bounds.Top,
                          static_cast<unsigned>(FSize.Width), static_cast<unsigned>(FSize.Height), 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
  SetWindowName(display, atoms, FWindow, title);
  SetWindowClass(display, FWindow, title);
  SetDeleteProtocol(display, atoms, FWindow);
  SetNormalHints(display, FWindow, bounds, FSize, FSize);
  SetModalDialog(display, atoms, FWindow, owner);
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;
  XSetWMHints(display, FWindow, &hints);

  // XCopyArea needs source and destination of equal depth, so the pixmap takes the window's.
  FCanvas = XCreatePixmap(display, FWindow, static_cast<unsigned>(FSize.Width), static_cast<unsigned>(FSize.Height),
                          static_cast<unsigned>(DefaultDepth(display, FScreen)));
  FGC = XCreateGC(display, FCanvas, 0, nullptr);
}

TX11MessageBox::~TX11MessageBox() {
  FText.reset();  // its drawing surface refers to the canvas
  FWriter.reset();
  if (FGC) XFreeGC(FDisplay, FGC);
  if (FCanvas) XFreePixmap(FDisplay, FCanvas);
  if (FWindow) XDestroyWindow(FDisplay, FWindow);
  // Sends the destroy request now; otherwise it could wait in Xlib's buffer and leave the box on
  // screen.
  XFlush(FDisplay);
}

void TX11MessageBox::Run(std::deque<XEvent>& deferred) {
  XMapRaised(FDisplay, FWindow);
  XFlush(FDisplay);
  while (!FClosed) {
    // Drain Xlib's queue before polling: events already read from the socket no longer make it
    // readable, so the poll could sleep with work waiting. XPending also flushes pending output.
    while (!FClosed && XPending(FDisplay) > 0) {
      XEvent event;
      XNextEvent(FDisplay, &event);
      Route(event, deferred);
    }
    if (FClosed) break;
    PollConnection(FDisplay, -1);
  }
}

// Dropping other windows' input is what makes the box modal. Their remaining events, such as
// exposures and close requests, are kept in arrival order for the caller.
void TX11MessageBox::Route(XEvent& event, std::deque<XEvent>& deferred) {
  if (event.xany.window == FWindow) {
    Handle(event);
  } else if (!IsInput(event.type)) {
    deferred.push_back(event);
  }
}

bool TX11MessageBox::InButton(int x, int y) const { return FButton.Contains({x, y}); }

void TX11MessageBox::Handle(XEvent& event) {
  switch (event.type) {
    case Expose:
      // The count says how many Expose events still follow; since Paint redraws everything, once
      // at the last is enough.
      if (event.xexpose.count == 0) Paint();
      break;
    case MapNotify: {
      // Without a window manager nobody else gives the box the keyboard.
      TXErrorTrap trap(FDisplay);
      // X refuses the focus to a window that is not viewable, so this waits for the mapping, and
      // the trap absorbs the error if the window is hidden again meanwhile.
      XSetInputFocus(FDisplay, FWindow, RevertToParent, CurrentTime);
      break;
    }
    case KeyPress: {
      // Index 0 is the key without modifiers, so Shift does not matter.
      KeySym key = XLookupKeysym(&event.xkey, 0);
      if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) FClosed = true;
      break;
    }
    case ButtonPress:
      if (event.xbutton.button == Button1 && InButton(event.xbutton.x, event.xbutton.y)) {
        FPressed = FPressedInside = true;
        Paint();
      }
      break;
    case MotionNotify:
      // Repaints only when the pointer crosses the button's edge, not on each motion.
      if (FPressed && InButton(event.xmotion.x, event.xmotion.y) != FPressedInside) {
        FPressedInside = !FPressedInside;
        Paint();
      }
      break;
    case ButtonRelease:
      // Only a press that began on the button counts. Releasing inside closes the box; releasing
      // outside cancels the press and redraws the button raised.
      if (event.xbutton.button == Button1 && FPressed) {
        FPressed = FPressedInside = false;
        if (InButton(event.xbutton.x, event.xbutton.y))
          FClosed = true;
        else
          Paint();
      }
      break;
    case ClientMessage:
      // A close request from the window manager only ends the loop; the destructor destroys the
      // window.
      if (event.xclient.message_type == FAtoms.WmProtocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == FAtoms.WmDeleteWindow)
        FClosed = true;
      break;
    default: break;
  }
}

void TX11MessageBox::Paint() {
  const TPixelLayout& layout = FWriter->Layout();
  auto fill = [&](const TRect& r, TColor colour) {
    XSetForeground(FDisplay, FGC, layout.Pixel(colour));
    XFillRectangle(FDisplay, FCanvas, FGC, r.Left, r.Top, static_cast<unsigned>(r.Width()),
                   static_cast<unsigned>(r.Height()));
  };
  fill({0, 0, FSize.Width, FSize.Height - kButtonStrip}, kFace);
  fill({0, FSize.Height - kButtonStrip, FSize.Width, FSize.Height}, kStrip);

  std::vector<std::uint32_t> icon(static_cast<std::size_t>(kIconSize) * kIconSize);
  PaintMessageIcon(icon, kIconSize, FIcon, kFace);
  FWriter->Put(FCanvas, icon.data(), kIconSize, kIconSize, {0, 0, kIconSize, kIconSize}, FIconOrigin);

  int baseline = FTextOrigin.Y;
  for (const std::string& line : FLines) {
    FText->Draw(FCanvas, FTextOrigin.X, baseline, line, kTextColour);
    baseline += FText->LineHeight();
  }

  const bool down = FPressed && FPressedInside;
  // Filling the whole button and then a rectangle one pixel smaller on each side leaves a
  // one-pixel frame: 80 by 26 outside, 78 by 24 inside.
  fill(FButton, down ? kButtonPressedBorder : kButtonBorder);
  fill({FButton.Left + 1, FButton.Top + 1, FButton.Right - 1, FButton.Bottom - 1},
       down ? kButtonPressedFace : kButtonFace);
  const int labelX = FButton.Left + (FButton.Width() - FText->Width(kButtonLabel)) / 2;
  const int labelY = FButton.Top + (FButton.Height() - FText->LineHeight()) / 2 + FText->Ascent();
  FText->Draw(FCanvas, labelX, labelY, kButtonLabel, kTextColour);

  // The finished picture reaches the window in one copy, so partly drawn states are not seen.
  XCopyArea(FDisplay, FCanvas, FWindow, FGC, 0, 0, static_cast<unsigned>(FSize.Width),
            static_cast<unsigned>(FSize.Height), 0, 0);
  XFlush(FDisplay);
}

}  // namespace tk
