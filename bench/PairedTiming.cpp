/*
 * Keeps each timing, its floor and their quotient in three parallel columns, and takes every
 * median over a copy of its column.
 */
#include "bench/PairedTiming.h"

#include <algorithm>

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  // Four samples give index 2, the upper of the two middle ones.
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

void PairedTiming::Add(double figureSeconds, double floorSeconds) {
  FFigures.push_back(figureSeconds);
  FFloors.push_back(floorSeconds);
  FRatios.push_back(figureSeconds / floorSeconds);
}

double PairedTiming::MedianFigure() const { return Median(FFigures); }
double PairedTiming::MedianFloor() const { return Median(FFloors); }
double PairedTiming::MedianRatio() const { return Median(FRatios); }
