// SPDX-License-Identifier: MIT
// Samples taken in pairs, each figure right beside its floor, so that both see the same state
// of the machine; the ratio is the median of the pairs' ratios. Any unit, as long as both sides
// of a pair share it.
#pragma once

#include <chrono>
#include <vector>

class PairedSamples {
 public:
  void Add(double figure, double floor);

  bool Empty() const { return FFigures.empty(); }
  double MedianFigure() const;
  double MedianFloor() const;
  double MedianRatio() const;
  // The middle half of the pairs' ratios: their lower and upper quartile.
  double LowerQuartileRatio() const;
  double UpperQuartileRatio() const;
  std::size_t Count() const { return FRatios.size(); }

 private:
  std::vector<double> FFigures, FFloors, FRatios;
};

// Seconds since `start` on the steady clock.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of `samples` (the upper one of an even count); 0 for none.
double Median(std::vector<double> samples);
// The value a `fraction` of the way up the sorted samples (0.5: the median); 0 for none.
double Quantile(std::vector<double> samples, double fraction);
