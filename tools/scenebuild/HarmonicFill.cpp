// SPDX-License-Identifier: MIT
#include "tools/scenebuild/HarmonicFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace scenebuild {

namespace {

constexpr double kTolerance = 1e-9;  // metres
// Far more than the few thousand sweeps a hole of some hundred nodes needs; only a fault gets here.
constexpr long kMaxSweeps = 100000;

// One hole node's equation: its height is (Fixed + sum of Weight * hole neighbour) / Total.
struct Equation {
  GridNode Node;
  double Fixed = 0;  // weighted sum of the land neighbours' heights
  double Total = 0;  // sum of the weights of all counted neighbours
  bool NextToLand = false;
  int Count = 0;  // hole neighbours
  int Neighbour[4] = {};
  double Weight[4] = {};
};

std::string Where(const GridNode& n) { return "column " + std::to_string(n.I) + ", row " + std::to_string(n.J); }

}  // namespace

void FillHarmonic(ReliefGrid& grid, const std::vector<GridNode>& holes) {
  const int columns = grid.Columns(), rows = grid.Rows();
  std::vector<int> holeAt(static_cast<std::size_t>(columns) * rows, -1);
  auto cell = [&](int i, int j) { return static_cast<std::size_t>(j) * columns + i; };
  for (std::size_t k = 0; k < holes.size(); ++k) {
    const GridNode& n = holes[k];
    if (n.I < 0 || n.I >= columns || n.J < 0 || n.J >= rows)
      throw std::invalid_argument("relief fill: " + Where(n) + " is off the grid");
    if (holeAt[cell(n.I, n.J)] >= 0) throw std::invalid_argument("relief fill: " + Where(n) + " given twice");
    holeAt[cell(n.I, n.J)] = static_cast<int>(k);
  }

  std::vector<Equation> equations(holes.size());
  double landSum = 0;
  int landCount = 0;
  for (std::size_t k = 0; k < holes.size(); ++k) {
    Equation& e = equations[k];
    e.Node = holes[k];
    const double cosLat = std::cos(grid.NodeLat(e.Node.J) * std::numbers::pi / 180);
    const double eastWest = 1 / std::pow(grid.LonStep() * cosLat, 2), northSouth = 1 / std::pow(grid.LatStep(), 2);
    const GridNode around[4] = {
        {e.Node.I - 1, e.Node.J}, {e.Node.I + 1, e.Node.J}, {e.Node.I, e.Node.J - 1}, {e.Node.I, e.Node.J + 1}};
    for (int a = 0; a < 4; ++a) {
      const GridNode& m = around[a];
      if (m.I < 0 || m.I >= columns || m.J < 0 || m.J >= rows) continue;
      const double w = a < 2 ? eastWest : northSouth;
      if (const int h = holeAt[cell(m.I, m.J)]; h >= 0) {
        e.Neighbour[e.Count] = h;
        e.Weight[e.Count++] = w;
        e.Total += w;
      } else if (const double land = grid.Height(m.I, m.J); land > 0) {
        e.Fixed += w * land;
        e.Total += w;
        e.NextToLand = true;
        landSum += land;
        ++landCount;
      }
    }
  }

  // Every hole must reach land through other hole nodes, or its equations have no solution.
  std::vector<bool> reached(holes.size(), false);
  std::vector<int> queue;
  for (std::size_t k = 0; k < holes.size(); ++k)
    if (equations[k].NextToLand) reached[k] = true, queue.push_back(static_cast<int>(k));
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const Equation& e = equations[queue[q]];
    for (int a = 0; a < e.Count; ++a)
      if (!reached[e.Neighbour[a]]) reached[e.Neighbour[a]] = true, queue.push_back(e.Neighbour[a]);
  }
  if (queue.size() != holes.size()) {
    std::size_t first = 0;
    while (reached[first]) ++first;
    throw std::runtime_error("relief fill: hole nodes with no land node to fill them from: " +
                             std::to_string(holes.size() - queue.size()) + ", the first at " + Where(holes[first]));
  }
  if (holes.empty()) return;

  // Start from the mean of the land around, inside the range the solution keeps to.
  std::vector<double> height(holes.size(), landSum / landCount);
  for (long sweep = 0; sweep < kMaxSweeps; ++sweep) {
    double largest = 0;
    for (std::size_t k = 0; k < equations.size(); ++k) {
      const Equation& e = equations[k];
      double sum = e.Fixed;
      for (int a = 0; a < e.Count; ++a) sum += e.Weight[a] * height[e.Neighbour[a]];
      const double next = sum / e.Total;
      largest = std::max(largest, std::fabs(next - height[k]));
      height[k] = next;
    }
    if (largest <= kTolerance) {
      for (std::size_t k = 0; k < equations.size(); ++k) grid.SetHeight(holes[k].I, holes[k].J, height[k]);
      return;
    }
  }
  throw std::runtime_error("relief fill: no convergence after " + std::to_string(kMaxSweeps) + " sweeps");
}

}  // namespace scenebuild
