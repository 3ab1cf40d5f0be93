// SPDX-License-Identifier: MIT
#include "bench/PairedSamples.h"

#include <algorithm>

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

void PairedSamples::Add(double figure, double floor) {
  FFigures.push_back(figure);
  FFloors.push_back(floor);
  FRatios.push_back(figure / floor);
}

double PairedSamples::MedianFigure() const { return Median(FFigures); }
double PairedSamples::MedianFloor() const { return Median(FFloors); }
double PairedSamples::MedianRatio() const { return Median(FRatios); }
