// SPDX-License-Identifier: MIT
#include "support/realwindow/RealWindow.h"

#include <chrono>
#include <stdexcept>
#include <thread>

RealWindow::RealWindow() {
  App.Initialize();
  App.CreateForm(Form3DView);
  View().Show();
  // The server maps the windows and asks for paints; the first frame lands when it has.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (true) {
    Pump();
    const Frame f = Read();
    if (f.At(f.Width / 2, f.Height / 2) != 0) break;
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window showed no frame");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

RealWindow::~RealWindow() = default;

void RealWindow::Pump() { App.ProcessMessages(); }

RealWindow::Frame RealWindow::Read() {
  Frame f;
  f.Width = View().GLPanel()->ClientWidth();
  f.Height = View().GLPanel()->ClientHeight();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(f.Width) * f.Height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Mesa keeps the back buffer through a swap: it still holds the last frame.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, f.Width, f.Height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  f.Pixels.resize(static_cast<std::size_t>(f.Width) * f.Height);
  for (std::size_t i = 0; i < f.Pixels.size(); ++i) {
    f.Pixels[i] = std::uint32_t(rgb[i * 3]) << 16 | std::uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
  }
  return f;
}
