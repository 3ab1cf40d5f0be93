// SPDX-License-Identifier: MIT
#include "tests/data/PadViewGrid.h"

#include <chrono>
#include <stdexcept>

namespace scenetest {

// Sizes the viewer's window and lists views to walk it through: ResizeClient asks for a size and
// pumps events until the view reports it, throwing after ten seconds, while SnakeGrid only
// computes and touches no window.
void ResizeClient(RealWindow& window, ClientSize size) {
  TForm3DView& view = window.View();
  view.SetClientSize(size.Width, size.Height);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (view.ClientWidth() != size.Width || view.ClientHeight() != size.Height) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window kept its size");
    window.Pump();
  }
  window.Pump();  // the panel's own resize, and with it the viewport and projection
}

std::vector<PadView> SnakeGrid(const std::vector<double>& distances, const std::vector<int>& tilts,
                               const std::vector<int>& spins, double x, double y, double z) {
  std::vector<PadView> out;
  // Both directions carry over from one distance to the next. Tilts {0, 10} and spins {0, 30} give
  // tilt/spin 0/0, 10/0, 10/30, 0/30, and the next distance starts at 0/30.
  bool tiltsForward = true, spinsForward = true;
  for (double distance : distances) {
    for (std::size_t s = 0; s < spins.size(); ++s) {
      const int spin = spins[spinsForward ? s : spins.size() - 1 - s];
      for (std::size_t t = 0; t < tilts.size(); ++t)
        out.push_back(CentredOn(x, y, z, distance, tilts[tiltsForward ? t : tilts.size() - 1 - t], spin));
      tiltsForward = !tiltsForward;
    }
    spinsForward = !spinsForward;
  }
  return out;
}

}  // namespace scenetest
