// SPDX-License-Identifier: MIT
// The main window on the real driver under Xvfb: loading the scene and drawing frames, each
// against the plainest way of doing the same GL work, timed in pairs in the same run.
//
//   bench-gl [benchmark flags]
//
// LoadScene is measured against a replay of the very GL calls it makes (recorded on the GL stub
// by relief-bench-trace), issued from arrays read beforehand: the ratio is the cost of our
// reading over the driver's. A DrawScene frame is measured against the whole-frame floor: every
// primitive of the lists as indexed buffers, under the same transform and pass state. Beside it,
// what the layers add to a frame, as the loader compiles them and without the stipple switches
// that begin each part (a variant made here only). Every side ends with the swap and glFinish,
// so what is timed is finished work. Run under taskset, the figures say on how many cores.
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
#include "bench/IndexedFrame.h"
#include "bench/LayerLists.h"
#include "bench/PairedSamples.h"
#include "bench/RecordedFrame.h"
#include "bench/SceneGeometry.h"
#include "bench/TraceReplay.h"
#include "support/realwindow/RealWindow.h"
#include "toolkit/GLContext.h"

namespace {

// The window size limits of the form description, as outer sizes; the client is 8 × 27 less.
constexpr int kSmallest[2] = {400, 400};
constexpr int kLargest[2] = {800, 600};

RealWindow* gWindow = nullptr;
GLTrace gTrace;
SceneGeometry gGeometry;
PairedSamples gLoadTimes;

// What one window size gives.
struct FrameFigures {
  PairedSamples Frame;            // DrawScene against the whole-frame floor
  PairedSamples Layers;           // a frame of the layers' lists alone against the floor's of their primitives alone
  PairedSamples Unswitched;       // that frame with lists compiled without the stipple switches, against it as compiled
  PairedSamples UnswitchedFloor;  // the same, against the floor's frame of the layers' primitives
  PairedSamples Empty;            // a frame that draws nothing (clear, swap), against the layers' frame
  std::size_t FloorPixels = 0, UnswitchedPixels = 0;  // pixels that differ from DrawScene's picture
};
std::map<std::pair<int, int>, FrameFigures> gFrames;  // by client size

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

template <class Draw>
double Timed(Draw draw) {
  const auto t0 = std::chrono::steady_clock::now();
  draw();
  glFinish();
  return SecondsSince(t0);
}

// The second of two frames drawn alike: llvmpipe frees a frame's binned scene when it next bins
// one, so a frame costs what it finds left by the one before; timed so, each pays for a frame of
// its own kind, as when the viewer draws again and again.
template <class Draw>
double TimedFrame(Draw draw) {
  draw();
  glFinish();
  const auto t0 = std::chrono::steady_clock::now();
  draw();
  glFinish();
  return SecondsSince(t0);
}

// Frames of `a` and `b`, `b` first when `flip`; returns their times as (a, b).
template <class A, class B>
std::pair<double, double> TimedPair(A a, B b, bool flip) {
  if (flip) {
    const double tb = TimedFrame(b);
    return {TimedFrame(a), tb};
  }
  const double ta = TimedFrame(a);
  return {ta, TimedFrame(b)};
}

std::size_t DifferentPixels(const tk::TBitmap& a, const tk::TBitmap& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.Pixels().size() && i < b.Pixels().size(); ++i) n += a.Pixels()[i] != b.Pixels()[i];
  return n;
}

void BM_LoadScene(benchmark::State& state) {
  Resize(kSmallest[0], kSmallest[1]);
  const ReplayArrays arrays(gTrace);
  TraceReplay replay(arrays, View().TerrainList());
  PairedSamples times;
  for (auto _ : state) {
    const double load = Timed([] { View().LoadScene(); });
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
  IndexedFrame floor(gGeometry);
  LayerLists unswitched(gTrace, false);
  // The recorded frame was drawn at the start view, which the benchmark never leaves.
  const ReplayArrays arrays(gTrace);
  TraceReplay frame(arrays, 0);
  const auto dc = View().DC();
  std::vector<GLuint> layers;
  for (const Layer* layer : View().Layers()) layers.push_back(layer->ListId);
  const auto drawScene = [] { View().DrawScene(); };
  const auto drawFloor = [&] { floor.Draw(frame, dc); };
  const auto drawLayers = [&] { DrawRecordedFrame(frame, dc, layers, 0); };
  const auto drawUnswitched = [&] { DrawRecordedFrame(frame, dc, unswitched.Names(), 0); };
  const auto drawFloorLayers = [&] { floor.Draw(frame, dc, true, false); };
  const auto drawNothing = [&] { DrawRecordedFrame(frame, dc, {}, 0); };
  FrameFigures figures;
  bool flip = false;  // which side of each pair goes first, alternating: neither always follows the other
  for (auto _ : state) {
    const auto [frame, floorFrame] = TimedPair(drawScene, drawFloor, flip);
    figures.Frame.Add(frame, floorFrame);
    const auto [layersFrame, floorLayersFrame] = TimedPair(drawLayers, drawFloorLayers, flip);
    figures.Layers.Add(layersFrame, floorLayersFrame);
    const double unswitchedFrame = TimedFrame(drawUnswitched);
    figures.Unswitched.Add(unswitchedFrame, layersFrame);
    figures.UnswitchedFloor.Add(unswitchedFrame, floorLayersFrame);
    figures.Empty.Add(TimedFrame(drawNothing), layersFrame);
    flip = !flip;
    state.SetIterationTime(frame);
  }
  // The floor and the variant must show what the frame shows.
  drawScene();
  const tk::TBitmap drawn = gWindow->Read();
  drawFloor();
  figures.FloorPixels = DifferentPixels(drawn, gWindow->Read());
  drawLayers();
  const tk::TBitmap layersDrawn = gWindow->Read();
  drawUnswitched();
  figures.UnswitchedPixels = DifferentPixels(layersDrawn, gWindow->Read());
  state.counters["floor_ratio"] = figures.Frame.MedianRatio();
  state.counters["layers_ratio"] = figures.Layers.MedianRatio();
  state.counters["unswitched_ratio"] = figures.Unswitched.MedianRatio();
  state.counters["floor_pixels"] = static_cast<double>(figures.FloorPixels);
  state.counters["unswitched_pixels"] = static_cast<double>(figures.UnswitchedPixels);
  state.counters["panel_width"] = View().GLPanel()->ClientWidth();  // what was drawn at
  state.counters["panel_height"] = View().GLPanel()->ClientHeight();
  gFrames[{width - 8, height - 27}] = figures;
}

BENCHMARK(BM_LoadScene)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawScene)
    ->Args({kSmallest[0], kSmallest[1]})
    ->Args({kLargest[0], kLargest[1]})
    ->UseManualTime()
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

std::string Count(std::size_t n) { return std::to_string(n); }

void ReportFigures() {
  const std::string pinned = PinnedSuffix();
  if (!gLoadTimes.Empty()) {
    ReportFigure(PairedFigure("LoadScene on Mesa" + pinned, gLoadTimes, FormatSeconds, "replay",
                              "the replay issues the " + Count(gTrace.Calls.size()) +
                                  " GL calls that LoadScene makes (lists, vertices, the first frame) from arrays read "
                                  "beforehand; both end with the swap and glFinish"));
  }
  const SceneGeometry& g = gGeometry;
  const std::size_t switchCalls =
      LayerListCalls(gTrace, true).Calls.size() - LayerListCalls(gTrace, false).Calls.size();
  for (const auto& [size, f] : gFrames) {
    const std::string window = Count(size.first) + " × " + Count(size.second) + " window" + pinned;
    ReportFigure(PairedFigure(
        "DrawScene frame, " + window, f.Frame, FormatSeconds, "indexed buffers",
        "the floor draws everything the lists draw, the layers' " + Count(g.Layers.Triangles.size() / 3) +
            " triangles, " + Count(g.Layers.Lines.size() / 2) + " line segments and " + Count(g.Layers.Points.size()) +
            " points unlit, the terrain's " + Count(g.Terrain.Triangles.size() / 3) + " triangles lit, from " +
            Count(g.Vertices.size()) +
            " distinct vertices in buffers, one glDrawElements for each kind of primitive in each pass, amid the "
            "frame's own recorded calls (its picture differs from the frame's in " +
            Count(f.FloorPixels) + " pixels); median of " + Count(f.Frame.Count()) +
            " pairs, the middle half of their ratios in brackets"));
    // Medians of the per-pair differences would be steadier, but the pairs' medians are what the rows give.
    const double layers = f.Layers.MedianFigure() - f.Empty.MedianFigure();
    const double switches = f.Layers.MedianFigure() - f.Unswitched.MedianFigure();
    char costs[160];
    std::snprintf(costs, sizeof costs, "%.2f ms over a frame that draws nothing, %.0f ns per vertex", layers * 1e3,
                  layers / static_cast<double>(g.LayerVertices) * 1e9);
    ReportFigure(
        PairedFigure("Layers alone in a frame, " + window, f.Layers, FormatSeconds, "indexed buffers",
                     "a frame of DrawScene's calls with the layers' lists (" + Count(g.LayerPrimitives) + " parts, " +
                         Count(g.LayerVertices) +
                         " vertices) and no terrain, against the floor's frame of their primitives alone: " + costs));
    std::snprintf(costs, sizeof costs, "%.2f ms less than as the loader compiles them, %.1f µs per part",
                  switches * 1e3, switches / static_cast<double>(g.LayerPrimitives) * 1e6);
    ReportFigure(PairedFigure("Layers alone without their stipple switches, " + window, f.UnswitchedFloor,
                              FormatSeconds, "indexed buffers",
                              "the same frame with the layers' lists compiled again by the benchmark alone, without "
                              "the " +
                                  Count(switchCalls) +
                                  " stipple switches that begin their parts (the loader keeps them), so that the "
                                  "driver merges the parts' draws: " +
                                  costs + "; the picture differs in " + Count(f.UnswitchedPixels) + " pixels"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  try {
    gTrace = ReadTrace(RELIEF_LOAD_TRACE);
    gGeometry = CollectGeometry(gTrace);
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
