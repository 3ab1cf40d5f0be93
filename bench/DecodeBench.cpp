// SPDX-License-Identifier: MIT
// Decoding the scene blob with GL calls going nowhere, against a plain memcpy of its bytes in
// the same run: the memcpy_ratio counter (the median of decode time over copy time, each
// decode paired with a copy just before it) is the figure.
//
//   bench-decode [ID_DATA] [benchmark flags]
//
// Without a file it takes the build's ID_DATA when there is one, else a synthetic blob of the
// carried scene's scale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/PairedSamples.h"
#include "bench/SyntheticBlob.h"
#include "scene/CompileScene.h"
#include "support/glrecorder/GLSink.h"

namespace {

std::vector<std::uint8_t> gBlob;
std::string gSource;

void LoadBlob(const std::string& path) {
  if (!path.empty()) {
    std::ifstream file(path, std::ios::binary);
    gBlob.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    gSource = path;
    if (file.bad() || gBlob.empty()) {
      std::cerr << "bench-decode: cannot read " << path << '\n';
      std::exit(1);
    }
    return;
  }
  gBlob = SyntheticBlob();
  gSource = "synthetic";
}

PairedSamples gDecodeTimes;

// One copy of the blob: the floor each decode is measured against.
double MemcpySeconds(std::vector<std::uint8_t>& copy) {
  const auto t0 = std::chrono::steady_clock::now();
  std::memcpy(copy.data(), gBlob.data(), gBlob.size());
  benchmark::DoNotOptimize(copy.data());
  benchmark::ClobberMemory();
  return SecondsSince(t0);
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<std::uint8_t> copy(gBlob.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), gBlob.data(), gBlob.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * gBlob.size()));
  state.SetLabel(gSource);
}

void BM_Decode(benchmark::State& state) {
  glrec::ScopedSink nowhere(nullptr);
  std::vector<std::uint8_t> copy(gBlob.size());
  PairedSamples times;
  std::size_t layers = 0;
  for (auto _ : state) {
    // A copy right before each decode, so both see the same machine; it is not in the timing.
    state.PauseTiming();
    const double floor = MemcpySeconds(copy);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    glrec::SetNextListName(2);
    PtrArray<Layer> compiled;
    MemoryStream stream(gBlob);
    BinaryImport reader(stream);
    CompileScene(reader, 1, compiled);
    layers = compiled.Count();
    times.Add(SecondsSince(t0), floor);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * gBlob.size()));
  state.counters["memcpy_ratio"] = times.MedianRatio();
  state.counters["layers"] = static_cast<double>(layers);
  state.SetLabel(gSource);
  gDecodeTimes = times;  // the last run is the one with the final iteration count
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string path;
  if (argc > 1) {
    path = argv[1];
  } else if (std::string built = RELIEF_BUILT_ID_DATA; !built.empty() && std::filesystem::exists(built)) {
    path = built;
  }
  LoadBlob(path);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gDecodeTimes.Empty()) {
    ReportFigure({"Decoding ID_DATA with no-op GL", FormatSeconds(gDecodeTimes.MedianFigure()),
                  FormatSeconds(gDecodeTimes.MedianFloor()) + " memcpy", gDecodeTimes.MedianRatio(),
                  "the scene readers over the " + FormatBytes(static_cast<double>(gBlob.size())) + " " +
                      std::filesystem::path(gSource).filename().string() +
                      " with every GL call going nowhere, against one memcpy of the same bytes just before"});
  }
  return 0;
}
