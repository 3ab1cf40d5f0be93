// SPDX-License-Identifier: MIT
#include "bench/BenchFigures.h"

#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "bench/PairedSamples.h"

namespace {

// Turns benchmark results into text and records them. PairedFigure reduces paired samples to
// medians and quartiles; ReportFigure prints such a figure and, when the environment names a file,
// adds it there as one tab-separated line. The number formatters share one helper, whose 64-byte
// buffer cuts longer text short.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Tabs and line ends would break the line format: a figure's texts never carry them.
std::string OneField(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

std::string FormatRatio(const BenchFigure& figure) {
  std::string text = Format("%.2f", figure.Ratio);
  if (figure.RatioLow != 0 || figure.RatioHigh != 0) {
    text += " (" + Format("%.2f", figure.RatioLow) + "–" + Format("%.2f", figure.RatioHigh) + ")";
  }
  return text;
}

void ReportFigure(const BenchFigure& figure) {
  std::cout << "figure: " << figure.Name << ": " << figure.Measured << " against " << figure.Floor << ", ratio "
            << FormatRatio(figure) << '\n';
  const char* path = std::getenv("RELIEF_BENCH_FIGURES");
  if (!path || !*path) return;
  // Append mode keeps the lines that earlier figures left in the file.
  std::ofstream out(path, std::ios::app);
  out << OneField(figure.Name) << '\t' << OneField(figure.Measured) << '\t' << OneField(figure.Floor) << '\t'
      << FormatRatio(figure) << '\t' << OneField(figure.Note) << '\n';
  if (!out) {
    std::cerr << "cannot append to " << path << '\n';
    std::exit(1);
  }
}

BenchFigure PairedFigure(std::string name, const PairedSamples& samples, std::string (*format)(double),
                         const std::string& floorName, std::string note) {
  // The values follow BenchFigure's field order, so moving a field there means moving it here. The
  // ratio is the median of the pairs' ratios and can differ from the quotient of the two medians
  // shown.
  return {std::move(name),
          format(samples.MedianFigure()),
          format(samples.MedianFloor()) + " " + floorName,
          samples.MedianRatio(),
          std::move(note),
          samples.LowerQuartileRatio(),
          samples.UpperQuartileRatio()};
}

std::string PinnedSuffix() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return "";
  const int cores = CPU_COUNT(&allowed);
  // A failed sysconf gives -1, which also ends here with no suffix.
  if (cores >= sysconf(_SC_NPROCESSORS_ONLN)) return "";
  return ", pinned to " + std::to_string(cores) + (cores == 1 ? " core" : " cores");
}

std::string FormatSeconds(double seconds) {
  if (seconds >= 1) return Format("%.2f s", seconds);
  // Decimals shrink as the value grows: 0.0123 s takes the middle format and gives "12.3 ms".
  if (seconds >= 1e-3)
    return Format(seconds >= 0.1 ? "%.0f ms" : seconds >= 0.01 ? "%.1f ms" : "%.2f ms", seconds * 1e3);
  // There is no smaller unit: 42 ns reads "0.04 µs".
  return Format(seconds >= 1e-4 ? "%.0f µs" : seconds >= 1e-5 ? "%.1f µs" : "%.2f µs", seconds * 1e6);
}

std::string FormatBytes(double bytes) { return Format("%.1f MB", bytes / 1e6); }
