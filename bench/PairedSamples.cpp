// SPDX-License-Identifier: MIT
#include "bench/PairedSamples.h"

#include <algorithm>

double Quantile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const auto at =
      samples.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(samples.size() - 1) * fraction + 0.5);
  // Reorders only the by-value copy, so the caller's samples keep their order.
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

double Median(std::vector<double> samples) { return Quantile(std::move(samples), 0.5); }

void PairedSamples::Add(double figure, double floor) {
  FFigures.push_back(figure);
  FFloors.push_back(floor);
  FRatios.push_back(figure / floor);
}

double PairedSamples::MedianFigure() const { return Median(FFigures); }
double PairedSamples::MedianFloor() const { return Median(FFloors); }
double PairedSamples::MedianRatio() const { return Median(FRatios); }
double PairedSamples::LowerQuartileRatio() const { return Quantile(FRatios, 0.25); }
double PairedSamples::UpperQuartileRatio() const { return Quantile(FRatios, 0.75); }
