// SPDX-License-Identifier: MIT
// The main window on the real driver under Xvfb: loading the scene and drawing frames, each
// against the plainest way of doing the same GL work, timed in pairs in the same run.
//
//   bench-gl [benchmark flags]
//
// LoadScene is measured against a replay of the very GL calls it makes (recorded on the GL stub
// by relief-bench-trace), issued from arrays read beforehand: the ratio is the cost of our
// reading over the driver's. A DrawScene frame is measured against one glDrawArrays of the same
// triangles from a vertex buffer under the same transform and lit state. Both sides end with the
// swap and glFinish, so what is timed is finished work.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/BenchFigures.h"
#include "bench/PairedSamples.h"
#include "bench/SceneTriangles.h"
#include "bench/TraceReplay.h"
#include "bench/VertexBufferFrame.h"
#include "support/realwindow/RealWindow.h"
#include "toolkit/GLContext.h"

namespace {

// The window size limits of the form description, as outer sizes; the client is 8 × 27 less.
constexpr int kSmallest[2] = {400, 400};
constexpr int kLargest[2] = {800, 600};

RealWindow* gWindow = nullptr;
GLTrace gTrace;
SceneTriangles gTriangles;
PairedSamples gLoadTimes;
std::map<std::pair<int, int>, PairedSamples> gFrameTimes;  // by client size

TForm3DView& View() { return gWindow->View(); }

// Sets the form's outer size and waits until the panel has taken it and drawn at it.
void Resize(int outerWidth, int outerHeight) {
  TForm3DView& view = View();
  view.SetBounds(view.Left(), view.Top(), outerWidth, outerHeight);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (view.ClientWidth() != outerWidth - 8 || view.ClientHeight() != outerHeight - 27) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window kept its size");
    gWindow->Pump();
  }
  gWindow->Pump();
  for (int i = 0; i < 3; ++i) {
    view.DrawScene();
    glFinish();
  }
}

double TimedLoad() {
  const auto t0 = std::chrono::steady_clock::now();
  View().LoadScene();
  glFinish();
  return SecondsSince(t0);
}

double TimedFrame() {
  const auto t0 = std::chrono::steady_clock::now();
  View().DrawScene();
  glFinish();
  return SecondsSince(t0);
}

void BM_LoadScene(benchmark::State& state) {
  Resize(kSmallest[0], kSmallest[1]);
  TraceReplay replay(gTrace, View().TerrainList());
  PairedSamples times;
  for (auto _ : state) {
    const double load = TimedLoad();
    const auto t0 = std::chrono::steady_clock::now();
    replay.Run();
    tk::SwapBuffers(View().DC());
    glFinish();
    times.Add(load, SecondsSince(t0));
    state.SetIterationTime(load);
  }
  state.counters["replay_ratio"] = times.MedianRatio();
  gLoadTimes = times;
}

void BM_DrawScene(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  Resize(width, height);
  VertexBufferFrame floor(gTriangles.Vertices);
  PairedSamples times;
  for (auto _ : state) {
    const double frame = TimedFrame();
    const auto t0 = std::chrono::steady_clock::now();
    floor.Draw(View().View(), View().DC());
    glFinish();
    times.Add(frame, SecondsSince(t0));
    state.SetIterationTime(frame);
  }
  state.counters["vbo_ratio"] = times.MedianRatio();
  state.counters["panel_width"] = View().GLPanel()->ClientWidth();  // what was drawn at
  state.counters["panel_height"] = View().GLPanel()->ClientHeight();
  gFrameTimes[{width - 8, height - 27}] = times;
}

BENCHMARK(BM_LoadScene)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawScene)
    ->Args({kSmallest[0], kSmallest[1]})
    ->Args({kLargest[0], kLargest[1]})
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

void ReportFigures() {
  if (!gLoadTimes.Empty()) {
    ReportFigure({"LoadScene on Mesa", FormatSeconds(gLoadTimes.MedianFigure()),
                  FormatSeconds(gLoadTimes.MedianFloor()) + " replay", gLoadTimes.MedianRatio(),
                  "the replay issues the " + std::to_string(gTrace.Calls.size()) +
                      " GL calls that LoadScene makes (lists, vertices, the first frame) from arrays read "
                      "beforehand; both end with the swap and glFinish"});
  }
  const std::size_t triangles = gTriangles.Vertices.size() / 3;
  for (const auto& [size, times] : gFrameTimes) {
    ReportFigure(
        {"DrawScene frame, " + std::to_string(size.first) + " × " + std::to_string(size.second) + " window",
         FormatSeconds(times.MedianFigure()), FormatSeconds(times.MedianFloor()) + " glDrawArrays", times.MedianRatio(),
         "the floor draws the frame's " + std::to_string(triangles) +
             " triangles (strips cut into triangles) lit, with one glDrawArrays from a vertex buffer; "
             "the frame also draws " +
             std::to_string(gTriangles.OtherVertices) + " line-strip and point vertices that the floor leaves out"});
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  try {
    gTrace = ReadTrace(RELIEF_LOAD_TRACE);
    gTriangles = CollectTriangles(gTrace);
    RealWindow window;
    gWindow = &window;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportFigures();
    gWindow = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "bench-gl: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
