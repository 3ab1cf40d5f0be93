// SPDX-License-Identifier: MIT
#include "support/realwindow/RealWindow.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

RealWindow::RealWindow() {
  App.Initialize();
  App.CreateForm(Form3DView);
  View().Show();
  // The server maps the windows and asks for paints; the first frame lands when it has.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (true) {
    Pump();
    const tk::TBitmap f = Read();
    if (f.Pixel(f.Width() / 2, f.Height() - 1 - f.Height() / 2) != 0) break;
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window showed no frame");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

RealWindow::~RealWindow() = default;

void RealWindow::Pump() { App.ProcessMessages(); }

tk::TBitmap RealWindow::Read() {
  tk::TBitmap f(View().GLPanel()->ClientWidth(), View().GLPanel()->ClientHeight());
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(f.Width()) * f.Height() * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Mesa keeps the back buffer through a swap: it still holds the last frame.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, f.Width(), f.Height(), GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (int y = 0; y < f.Height(); ++y) {
    const std::uint8_t* from = rgb.data() + static_cast<std::size_t>(f.Height() - 1 - y) * f.Width() * 3;
    std::uint32_t* to = f.Row(y);
    for (int x = 0; x < f.Width(); ++x, from += 3) {
      to[x] = std::uint32_t(from[0]) << 16 | std::uint32_t(from[1]) << 8 | from[2];
    }
  }
  return f;
}
