// Timings taken in pairs, each figure right beside its floor, so that both see the same state
// of the machine; the ratio is the median of the pairs' ratios.
#pragma once

#include <chrono>
#include <vector>

class PairedTiming {
 public:
  void Add(double figureSeconds, double floorSeconds);

  bool Empty() const { return FFigures.empty(); }
  double MedianFigure() const;
  double MedianFloor() const;
  double MedianRatio() const;

 private:
  std::vector<double> FFigures, FFloors, FRatios;
};

// Seconds since `start` on the steady clock.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of `samples` (the upper one of an even count); 0 for none.
double Median(std::vector<double> samples);
